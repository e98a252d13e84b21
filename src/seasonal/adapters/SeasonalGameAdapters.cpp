/*
 * Connects the seasonal package to the game: its saved record, analytics, currency, rewarded ads,
 * pop-ups and store products. Purchases and grants share one path: a bought product's contents go
 * to the currency queue, which pays them out once a game controller has its data loaded. Pop-ups
 * are tracked through weak references, and destroyed ones must be purged before the list is read,
 * since the readers dereference each entry. Failures in the saved record, the country lookup or
 * the catalogue end in a fallback value, not in an exception for the caller.
 */
#include "seasonal/adapters/SeasonalGameAdapters.h"

#include <algorithm>

#include "core/controller/GameController.h"
#include "core/services/ItemTransactionParameters.h"
#include "core/services/OrvanePellix.h"
#include "core/ui/UIManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/json/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "platform/android/Bridge.h"
#include "platform/prefs/Preferences.h"
#include "platform/sdk/Sdk.h"
#include "seasonal/adapters/SeasonalEventsConfig.h"
#include "seasonal/core/SeasonalEventManager.h"
#include "seasonal/ui/SeasonalPopupAnimator.h"
#include "seasonal/ui/ThemedElement.h"

namespace seasonal::adapters {

using ::core::controller::GameController;
using ::core::services::OrvanePellix;
using engine::base::Log;
using engine::scene::Object;
using engine::scene::Ref;

std::optional<core::SeasonalEventConfiguration> RemoteConfigProvider::GetConfiguration() {
  return ToPackageConfig(OrvanePellix::GetItemOrDefault<::core::config::SeasonalEventsConfig>());
}

// With no stored text, or a stored JSON null, a fresh record is returned without a warning. Text
// that does not parse, is not an object or has field issues is set aside, deleted and replaced by
// a fresh record, so a half-filled one is not handed out.
std::optional<core::SeasonalEventSaveData> SeasonalSaveService::LoadOrCreate() {
  auto& prefs = platform::prefs::Preferences::Get();
  auto text = prefs.GetString(Key);
  if (!text) return core::SeasonalEventSaveData{};
  std::string why;
  core::SeasonalEventSaveData data;
  if (auto value = engine::json::TryParse(*text, &why)) {
    if (value->IsNull()) return data;
    engine::json::Issues issues;
    if (value->IsObject()) engine::json::FromValue(*value, data, issues, "");
    if (value->IsObject() && issues.empty()) return data;
    why = value->IsObject() ? issues.messages.front()
                            : std::string("expected an object, found ") + value->TypeName();
  }
  Log::Warning("[SeasonalEvents] Corrupt save, resetting ({})", why);
  // The copy has to be made before the delete. It is not flushed on its own; the flush inside
  // Delete writes both changes out.
  KeepUnreadable(*text);
  Delete();
  return core::SeasonalEventSaveData{};
}

// Each bad record under a key of its own (the same text once), so a second one keeps the first.
void SeasonalSaveService::KeepUnreadable(const std::string& text) {
  auto& prefs = platform::prefs::Preferences::Get();
  // A slot is usable when it is free or already holds the same text. For example, a third
  // differing record skips the plain key and ".2" and lands under ".3", while a repeat of the
  // first finds the plain key again and takes no new slot.
  for (int n = 1; n <= kUnreadableSlots; ++n) {
    const std::string key = n == 1 ? UnreadableKey : std::string(UnreadableKey) + "." + std::to_string(n);
    if (prefs.HasKey(key) && prefs.GetText(key) != text) continue;
    prefs.SetString(key, text);  // kept for a look, never read back
    return;
  }
  Log::Warning("[SeasonalEvents] {} bad records are kept already; this one is not", kUnreadableSlots);
}

void SeasonalSaveService::Save(const core::SeasonalEventSaveData& data) {
  auto& prefs = platform::prefs::Preferences::Get();
  // The flush follows at once, so the record does not wait for some later write of the
  // preferences.
  prefs.SetString(Key, engine::json::Dump(engine::json::ToValue(data)));
  prefs.Flush();
}

void SeasonalSaveService::Delete() {
  auto& prefs = platform::prefs::Preferences::Get();
  prefs.DeleteKey(Key);
  prefs.Flush();
}

void AnalyticsService::TrackEvent(const std::string& eventName, const core::Params& parameters) {
  OrvanePellix::Properties map;
  for (const auto& [k, v] : parameters.items())
    map[k] = std::visit([](const auto& x) { return engine::json::Value(x); }, v);
  // Set after the caller's parameters are copied, so these two values win over parameters of the
  // same name. An unset callback gives an empty country or index 0.
  map["geo_variant"] = engine::json::Value(geoVariant_ ? geoVariant_() : std::string());
  map["popup_index"] = engine::json::Value(popupIndex_ ? popupIndex_() : 0);
  OrvanePellix::TrackCustomEventWithContext(eventName, map);
}

// Asks the ad mediation for the country first; an empty answer or an exception leads on to the
// device locale. If that throws too, the result is empty. Codes come back in upper case, so "de"
// becomes "DE".
std::string GeoVariant::Resolve() {
  auto upper = [](std::string code) {
    // The unsigned char parameter matters: toupper is undefined for negative values other than
    // EOF, which a plain char may hold.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    return code;
  };
  try {
    if (std::string code = OrvanePellix::MediationCountryCode(); !code.empty()) return upper(code);
  } catch (const std::exception&) {
    // the device's region below
  }
  try {
    auto& bridge = platform::android::Bridge::Get();
    auto locale = bridge.CallStatic("java.util.Locale", "getDefault");
    return upper(platform::android::AsString(platform::android::Bridge::Call(locale, "getCountry")));
  } catch (const std::exception&) {
    return "";
  }
}

void CurrencyService::Grant(const std::string& currencyId, int amount, const std::string& source) {
  if (amount <= 0) {
    Log::Warning("[SeasonalEvents] Cannot grant {} '{}' ({}): no GameController", amount, currencyId, source);
    return;
  }
  // Pay treats whatever is neither coins nor gems as skipits, so an unknown id must be stopped
  // here or it would be paid out as skipits.
  if (currencyId != Coins && currencyId != Gems && currencyId != Skipits) {
    Log::Warning("[SeasonalEvents] Unknown currency '{}' ({})", currencyId, source);
    return;
  }
  // New grants go through the queue even when a controller is ready. They are then paid within
  // this same call, behind older ones that still wait, so the order of arrival is kept.
  held_.push_back({currencyId, amount, source});
  FlushHeld();
}

void CurrencyService::FlushHeld() {
  while (!held_.empty() && Pay(held_.front())) held_.pop_front();
}

namespace {
// The caller reads the balance after giving the item, so the report carries the new total. The
// level sent is the number of games won, and an empty source is replaced by the default placement.
void TrackFree(GameController& gc, ::core::services::ItemTransactionInfo item, int amount, int balance,
               const std::string& source) {
  ::core::services::ItemTransactionParameters p{std::move(item), static_cast<double>(amount),
                                                ::core::services::TransactionType::In};
  p.level = std::to_string(gc.data().gamesWin);
  p.unitCost = 0;
  p.currencyUsed = "Free";
  p.balance = balance;
  p.placement = source.empty() ? CurrencyService::Placement : source;
  OrvanePellix::OnItemTransaction(p);
}
}  // namespace

// False means that nothing was given, which lets FlushHeld leave the entry at the front and try
// again later. Once the controller check has passed, the grant is given, saved and reported as
// done, so the entry can be dropped.
bool CurrencyService::Pay(const Held& g) {
  auto* gc = GameController::Inst();
  if (!gc || !gc->dataLoaded()) return false;
  using ::core::services::ItemType;
  if (g.currencyId == Coins) {
    gc->GiveCoins(g.amount, true);
    TrackFree(*gc, {"Coin", ItemType::soft_currency}, g.amount, gc->Coins(), g.source);
  } else if (g.currencyId == Gems) {
    gc->GiveGems(g.amount);
  } else {
    gc->GiveSkipits(g.amount);
    if (auto* ui = ::core::ui::UIManager::inst.Get()) ui->Splash(1, g.amount);
    TrackFree(*gc, {"Skipit", ItemType::hard_currency}, g.amount, gc->Skipits(), g.source);
  }
  // Saved per grant, before FlushHeld removes the entry and moves on to the next.
  gc->Save();
  return true;
}

std::string CurrencyService::GetIcon(const std::string& currencyId) {
  if (currencyId == Coins) return "icons/coin.svg";
  if (currencyId == Gems) return "icons/gem.svg";
  if (currencyId == Skipits) return "icons/skipit.svg";
  return "";
}

// Without an available video the callback gets false at once, inside this call; otherwise the SDK
// receives the callback.
void RewardedAdService::Show(const std::string& placement, std::function<void(bool)> onComplete) {
  if (!OrvanePellix::IsRewardedVideoAvailable(false)) {
    if (onComplete) onComplete(false);
    return;
  }
  OrvanePellix::ShowRewardedVideo(onComplete, placement);
}

// Drops entries whose object has been destroyed. Hidden pop-ups stay, because their objects still
// exist, and keep their place in the opening order.
void PopupPresenter::Purge() {
  std::erase_if(open_, [](const Ref<Object>& r) { return !r; });
}

// Keeps the last parent while it is active in the hierarchy. After a rebuild it looks again, first
// for the UI manager's object, then for a canvas in the active scene; null means there is no place
// for a pop-up yet.
Object* PopupPresenter::Parent() {
  if (parent_ && parent_->ActiveInHierarchy()) return parent_.Get();
  parent_ = nullptr;
  if (auto* ui = ::core::ui::UIManager::inst.Get(); ui && ui->object().ActiveInHierarchy())
    parent_ = &ui->object();
  else if (auto* canvas = engine::scene::Engine::Get().Active().FindComponent<engine::ui::Canvas>())
    parent_ = &canvas->object();
  return parent_.Get();
}

Ref<Object> PopupPresenter::ShowPopup(const core::PopupTemplate& popupTemplate) {
  Object* parent = Parent();
  if (!parent) {
    Log::Warning("[SeasonalEvents] No UI canvas found yet, cannot show popup");
    return nullptr;
  }
  // The object is named after the last part of the path: "popups/offer/Main" gives "Main". Without
  // a slash, rfind returns npos, adding 1 wraps to 0 and the whole path is used.
  Object& popup = parent->CreateChild(popupTemplate.path.substr(popupTemplate.path.rfind('/') + 1));
  popup.SetActive(false);  // its views wake once the whole tree is wired
  if (popupTemplate.build) popupTemplate.build(popup);
  popup.SetSiblingIndex(static_cast<int>(parent->children().size()));
  popup.SetActive(true);
  if (!popup.Get<ui::SeasonalThemeApplier>()) popup.Add<ui::SeasonalThemeApplier>();
  auto* animator = popup.Get<ui::SeasonalPopupAnimator>();
  if (!animator) animator = &popup.Add<ui::SeasonalPopupAnimator>();
  animator->PlayIntro();
  Purge();
  open_.emplace_back(&popup);
  return &popup;
}

void PopupPresenter::HidePopup(Ref<Object> instance) {
  if (!instance) return;
  if (auto* animator = instance->Get<ui::SeasonalPopupAnimator>()) {
    // The reference is checked again in the callback because the pop-up may be destroyed while its
    // outro plays. Until the callback switches it off, the pop-up can still count as open.
    animator->PlayOutro([instance] {
      if (instance) instance->SetActive(false);
    });
    return;
  }
  instance->SetActive(false);
}

bool PopupPresenter::IsAnyPopupOpen() {
  Purge();
  return std::any_of(open_.begin(), open_.end(), [](const Ref<Object>& r) { return r->activeSelf(); });
}

std::string PopupPresenter::OpenPopupName() {
  Purge();
  for (auto& r : open_)
    if (r->activeSelf()) return r->name;
  return "";
}

// Gives the 1-based place of the newest active pop-up, or 0 for none. Hidden ones still take a
// place: with three entries of which the last is hidden and the second active, the result is 2.
int PopupPresenter::CurrentPopupIndex() {
  Purge();
  for (size_t i = open_.size(); i-- > 0;)
    if (open_[i]->activeSelf()) return static_cast<int>(i) + 1;
  return 0;
}

// A missing controller, or one whose data is not loaded, counts as not visible, so its state is
// not read too early.
bool PopupPresenter::IsHomeScreenVisible() {
  auto* gc = GameController::Inst();
  return gc && gc->dataLoaded() && gc->State() == ::core::controller::States::draw;
}

std::vector<StoreService::Product> StoreService::ReadCatalogue() {
  const auto json = engine::assets::Assets::ReadJson(CatalogueFile);
  engine::assets::Reader root(CatalogueFile, json);
  engine::assets::Reader list = root.Child("products");
  std::vector<Product> out;
  for (size_t i = 0; i < list.Size(); ++i) {
    auto r = list.At(i);
    Product p{r.String("id"), r.String("title"), r.String("price"), {}};
    auto contents = r.Child("contents");
    for (size_t k = 0; k < contents.Size(); ++k) {
      auto c = contents.At(k);
      p.contents.push_back({c.String("currencyId"), c.Int("amount")});
      // Grant turns away amounts of zero or less, so such a row is refused while reading, before
      // it can be sold.
      if (p.contents.back().amount <= 0) c.Fail("amount", "must be above 0");
    }
    out.push_back(std::move(p));
  }
  return out;
}

// Reads the catalogue on first use and keeps it. The returned pointer leads into that stored list,
// which is not replaced afterwards.
const StoreService::Product* StoreService::Find(const std::string& productId) {
  if (!catalogue_) {
    try {
      catalogue_ = ReadCatalogue();
    } catch (const std::exception& e) {
      Log::Warning("[SeasonalEvents] The event's store products are unavailable: {}", e.what());
      // An empty catalogue is stored after a failure, so later lookups find no product without
      // reading the file or logging again.
      catalogue_.emplace();
    }
  }
  for (const auto& p : *catalogue_)
    if (p.id == productId) return &p;
  return nullptr;
}

bool StoreService::HasProduct(const std::string& productId) { return Find(productId) != nullptr; }

std::string StoreService::GetLocalisedPrice(const std::string& productId) {
  const Product* p = Find(productId);
  return p ? p->price : "";
}

void StoreService::Purchase(const std::string& productId, const std::string&,
                            std::function<void(bool)> onComplete) {
  const Product* p = Find(productId);
  if (!p) {
    if (onComplete) onComplete(false);
    return;
  }
  // The store's callback captures its own copy, so the goods paid are those of the product as it
  // was when the purchase began.
  const Product product = *p;
  platform::sdk::Sdk::Get().store.Buy({product.id, product.title, product.price},
                                      [this, product, onComplete](platform::sdk::PurchaseResult result) {
                                        // Results other than bought grant nothing and report
                                        // false. After a sale the contents are handed to the
                                        // currency service before onComplete runs, so the caller's
                                        // handler comes after the goods.
                                        const bool bought = result == platform::sdk::PurchaseResult::bought;
                                        // The store's purchase notice, which starts the offers'
                                        // cooldown, follows these goods.
                                        if (bought)
                                          for (const auto& c : product.contents)
                                            currency_->Grant(c.currencyId, c.amount, "seasonal_offer");
                                        if (onComplete) onComplete(bought);
                                      });
}

}  // namespace seasonal::adapters
