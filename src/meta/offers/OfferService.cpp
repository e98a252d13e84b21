/*
 * Loads the offers from JSON, takes clicks on them and pays out what they carry. A product passes
 * through the store and its callback to Deliver, while a free offer goes there directly; Deliver
 * hands the offer to Grant, which calls back into this object's OfferTargets methods and saves.
 * The coin gift takes its own path through ExtraCoinRV. Most of the work needs the controller from
 * Connect and a loaded record, and returns quietly without them. Listeners learn of results
 * through the events.
 */
#include "meta/offers/OfferService.h"

#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/save/Amounts.h"
#include "core/save/SaveManager.h"
#include "core/ui/UIManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/offers/GunsBundle.h"
#include "meta/upgrades/UpgradeService.h"
#include "platform/sdk/Sdk.h"

namespace meta::offers {

namespace {

using core::controller::Flags;
using core::controller::PlaySound;
using engine::assets::Reader;
using engine::base::Log;

// Names match exactly, case included. A new OfferType cannot be loaded until it has a row here.
constexpr std::pair<const char*, OfferType> kTypes[] = {
    {"coins", OfferType::coins},     {"skipits", OfferType::skipits},
    {"hammers", OfferType::hammers}, {"upgrade", OfferType::upgrade},
    {"booster", OfferType::booster}, {"starter", OfferType::starter},
    {"other", OfferType::other},     {"upgrade10", OfferType::upgrade10},
    {"gems", OfferType::gems},       {"gunsBundle", OfferType::gunsBundle}};

// An entry that breaks a rule ends the load through Fail. A free offer may leave out its price,
// and a missing amount reads as 0.
OfferDef ReadOffer(const Reader& r) {
  OfferDef o;
  o.id = r.String("id");
  if (o.id.empty()) r.Fail("id", "must not be empty");
  const std::string type = r.String("type");
  bool known = false;
  for (auto& [name, value] : kTypes)
    if (type == name) o.type = value, known = true;
  if (!known) r.Fail("type", "unknown offer type \"" + type + "\"");
  o.amount = r.Int("amount", 0);
  if (o.amount < 0) r.Fail("amount", "must not be negative");
  o.free = r.Bool("free", false);
  o.oneShot = r.Bool("oneShot", false);
  o.title = r.String("title");
  o.price = r.String("price", "");
  if (!o.free && o.price.empty()) r.Fail("price", "a product needs a price");
  o.icon = r.String("icon");
  if (!engine::assets::Assets::Exists(o.icon)) r.Fail("icon", "no file \"" + o.icon + "\"");
  return o;
}

// Type 0 is coins and 1 is skipits. Without a UI nothing is shown, and the credit is made
// elsewhere.
void Splash(int type, int amount) {
  if (auto* ui = core::ui::UIManager::inst.Get()) ui->Splash(type, amount);
}

}  // namespace

std::vector<OfferDef> OfferService::LoadOffers(std::string_view path) {
  const std::string file(path);
  const auto json = engine::assets::Assets::ReadJson(file);
  const Reader root(file, json);
  const Reader list = root.Child("offers");
  if (!list.value().IsArray()) root.Fail("offers", "expected a list of offers");
  std::vector<OfferDef> offers;
  for (size_t i = 0; i < list.Size(); ++i) offers.push_back(ReadOffer(list.At(i)));
  offers.push_back(ReadOffer(root.Child("starter")));
  offers.push_back(ReadOffer(root.Child("gunsBundle")));
  // This entry may be left out; upgradeOffer then keeps its empty id. The type is checked because
  // Awake sorts by type, and any other would leave the entry among the bank's buttons.
  if (root.Has("upgrade10")) {
    offers.push_back(ReadOffer(root.Child("upgrade10")));
    if (offers.back().type != OfferType::upgrade10) root.Child("upgrade10").Fail("type", "must be upgrade10");
  }
  return offers;
}

void OfferService::Awake() {
  // The first service to wake holds inst; a later one leaves it alone.
  if (!inst) inst = engine::scene::Ref<OfferService>(this);
  try {
    // The list is assigned only once the whole file has been read, so one bad entry leaves no bank
    // buttons and the three separate offers at their defaults.
    offers = LoadOffers();
  } catch (const engine::assets::AssetError& e) {
    Log::Error("{}", e.what());
  }
  // Moves the three special offers out of the button list by type, wherever they stood; of two
  // with the same type the later wins. The copy comes before the erase, which destroys the element
  // and returns the next position.
  for (auto it = offers.begin(); it != offers.end();) {
    if (it->type == OfferType::starter || it->type == OfferType::gunsBundle ||
        it->type == OfferType::upgrade10) {
      (it->type == OfferType::starter      ? starterOffer
       : it->type == OfferType::gunsBundle ? gunsOffer
                                           : upgradeOffer) = *it;
      it = offers.erase(it);
    } else {
      ++it;
    }
  }
  RegisterWatches();
}

void OfferService::OnDestroy() {
  // Only the holder clears inst, so destroying another service does not unhook the active one.
  if (inst.Get() == this) inst = {};
}

void OfferService::Connect(core::controller::GameController& controller) {
  // Set before listening, since both handlers return at once without it.
  gc = engine::scene::Ref<core::controller::GameController>(&controller);
  Listen(controller.OnInitialized, [this] { InitStarter(); });
  Listen(controller.OnDataLoaded, [this] { ShowPromoIfNeeded(); });
}

void OfferService::InitStarter() {
  if (!gc || !gc->loadedData()) return;
  // Builds the pack afresh from the record and the configured features, replacing an earlier one.
  starter.emplace(gc->data(), StarterPackConfig::FromFeatures());
  if (starter->Init(engine::time::Clock::Now())) OnStarterShown.Raise();
  OnChanged.Raise();
}

// The pointer leads into this service's own members, so one into the button list holds only while
// that list is unchanged. An unknown id gives null.
const OfferDef* OfferService::Find(const std::string& id) const {
  if (id == starterOffer.id) return &starterOffer;
  if (id == gunsOffer.id) return &gunsOffer;
  if (!upgradeOffer.id.empty() && id == upgradeOffer.id) return &upgradeOffer;
  for (const auto& o : offers)
    if (o.id == id) return &o;
  return nullptr;
}

void OfferService::Buy(const OfferDef& offer) {
  if (offer.free) {
    Deliver(offer);
    return;
  }
  if (purchasing_) return;
  // Set before the store call, so a callback that runs during the call can still clear it. Free
  // offers skip this guard and can be granted while a purchase is open.
  purchasing_ = true;
  platform::sdk::Sdk::Get().store.Buy(
      {offer.id, offer.title, offer.price},
      [self = engine::scene::Ref<OfferService>(this), offer](platform::sdk::PurchaseResult result) {
        if (!self) return;  // the scene went away: nothing was charged
        // Cleared before delivery, so a listener reacting to the grant already sees the purchase
        // closed.
        self->purchasing_ = false;
        if (result == platform::sdk::PurchaseResult::bought)
          self->Deliver(offer);
        else
          Log::Info("Purchase of {} not completed", offer.id);
        // Also raised after a purchase that was not completed; after a delivery it is the second
        // raise.
        self->OnChanged.Raise();
      });
}

void OfferService::Deliver(const OfferDef& offer) {
  if (!gc || !gc->loadedData()) return;
  Log::Info("Offer delivered: {}", offer.id);
  // Grant saves before it returns, so the listeners below run after the save.
  Grant(offer, *this);
  OnConfirm.Raise(offer);
  OnChanged.Raise();
}

int OfferService::CoinsRV() {
  // Zero means not drawn yet, and without a controller the draw waits. A win reward of 100 and a
  // draw of 4 fix the gift at 400 for later calls.
  if (coinsRV_ == 0 && gc) coinsRV_ = gc->GetWinRewardAmount(-1) * engine::base::Random::Game().Range(3, 6);
  return coinsRV_;
}

// Does not pass through Deliver, so OnConfirm is not raised and the save is made here.
void OfferService::ExtraCoinRV() {
  if (!gc || !gc->loadedData()) return;
  // The same stored draw that the buttons show, so the player gets the amount promised.
  const int amount = CoinsRV();
  Splash(0, amount);
  gc->GiveCoins(amount);
  if (auto* ui = core::ui::UIManager::inst.Get(); ui && ui->overlay.noMoneyDialog)
    ui->overlay.noMoneyDialog->SetActive(false);
  if (auto* cooldown = giftCooldown.Get()) cooldown->Activate();  // stored before the save writes it
  gc->Save();
  engine::tween::Tweens::Of(scene()).DelayedCall(*this, kGiftSoundDelay, [] { PlaySound("upgradePaid"); });
  OnChanged.Raise();
}

std::vector<std::string> OfferService::Guns() const { return Flags().GunsBundleContent; }

void OfferService::ShowPromoIfNeeded() {
  if (!gc || !gc->loadedData()) return;
  const auto& f = Flags();
  const bool shown =
      f.PromoBundleShowOnce && core::save::SaveManager::Flags.Get(guns_bundle::kPromoShownFlag, false);
  if (!guns_bundle::PromoDue(f.CartCustomizerEnabled, gc->data().gamesWin, f.PromoGunsBundleShowLevels,
                             f.PromoBundleShowOnce, shown))
    return;
  // Marked before the event, so a check made by a listener finds it shown. With levels 3 and 7 and
  // show-once on, the promotion at 3 wins rules out the one at 7; with it off, each check at 3
  // wins raises it again.
  if (f.PromoBundleShowOnce) core::save::SaveManager::Flags.Set(guns_bundle::kPromoShownFlag, true);
  Log::Info("Guns bundle promotion at {} wins", gc->data().gamesWin);
  OnGunsPromo.Raise();
}

void OfferService::ResetStarter() {
  if (!gc || !gc->loadedData()) return;
  gc->data().starterState = 1;
  gc->Save();
}

void OfferService::GiveCoins(int amount) {
  if (gc) gc->GiveCoins(amount, true);
}

void OfferService::GiveSkipits(int amount) {
  if (!gc) return;
  // SetSkipits takes the new total, so the amount is added to the held count first.
  gc->SetSkipits(core::save::AddAmount(gc->Skipits(), amount));
  Splash(1, amount);
}

void OfferService::GiveHammers(int amount) {
  if (gc) gc->GiveHammers(amount);
}

void OfferService::StarterPurchase() {
  if (!gc || !gc->loadedData()) return;
  // A purchase can arrive before InitStarter has built the pack.
  if (!starter) starter.emplace(gc->data(), StarterPackConfig::FromFeatures());
  const auto period = starter->Purchase();
  if (!period) return;  // bought before: one pack per player
  PlaySound("upgradePaid");
  // The goods come from the period that Purchase returns, not from the offer's amount. Saving is
  // left to Grant.
  gc->SetSkipits(core::save::AddAmount(gc->Skipits(), period->skipits));
  gc->GiveCoins(period->coins);
  Splash(1, period->skipits);
  Splash(0, period->coins);
}

void OfferService::UpgradeXLevels(int levels) {
  if (auto* upgrades = upgrades::UpgradeService::inst.Get()) upgrades->UpgradeXLevels(levels);
}

// The parts are counted into the record whether the inventory shows or not; where it shows, they land
// on its buttons one group after another.
void OfferService::GunsBundlePurchase() {
  Log::Info("Purchased guns bundle");
  const auto guns = Guns();
  // Either the inventory or the branch below counts the parts, never both.
  if (auto* inventory = inventory::InventoryManager::Inst()) {
    inventory->AddPurchased(guns);
  } else if (gc && gc->loadedData()) {
    const auto& catalog = inventory::CartPartCatalog::Packaged();
    // Ids the catalog does not know are skipped; an id listed twice adds two.
    for (const auto& id : guns)
      if (catalog.Find(id)) gc->data().cartParts[id] += 1;
  }
  OnGunsBought.Raise();  // its panel plays the sound as it goes home
}

void OfferService::Save() {
  if (gc) gc->Save();
}

void OfferService::RegisterWatches() {
  using engine::base::Watch;
  // Reads -1 while no record is loaded. The handles are kept in watches_, since the callbacks use
  // this service.
  watches_.push_back(Watch::Number("offers.starterState", [this]() -> double {
    return gc && gc->loadedData() ? gc->data().starterState : -1;
  }));
  // Reads the field instead of calling CoinsRV, so watching does not trigger the draw; 0 means not
  // drawn yet.
  watches_.push_back(Watch::Number("offers.gift", [this]() -> double { return coinsRV_; }));
  // Coins held but not yet in the record: 0 right after every grant's save.
  watches_.push_back(Watch::Number("offers.coinsUnsaved", [this]() -> double {
    return gc && gc->loadedData() ? gc->Coins() - gc->data().Coins : 0;
  }));
  watches_.push_back(
      Watch::Number("offers.purchaseOpen", [this]() -> double { return purchasing_ ? 1 : 0; }));
}

}  // namespace meta::offers
