/*
 * Joins the skin rules in ShopManager to the running game: settings from the feature switches,
 * coins and saving from GameController, and news to the scene through three events. The manager is
 * built only once the player's data is loaded, so buying and wearing do nothing before that. A
 * purchase goes to the manager with two callbacks, one that takes the coins and one that raises
 * the events.
 */
#include "meta/shop/ShopService.h"

#include "battle/carts/Cart.h"
#include "core/config/FeatureManager.h"
#include "core/controller/GameController.h"
#include "core/services/AnalyticsController.h"
#include "engine/base/Watch.h"
#include "engine/scene/Scene.h"

namespace meta::shop {

using core::controller::GameController;

namespace {

const char* KindName(SkinType type) {
  switch (type) {
    case SkinType::hat: return "hat";
    case SkinType::character: return "character";
    case SkinType::wheel: return "wheel";
    case SkinType::ball: return "ball";
    case SkinType::flag: return "flag";
    case SkinType::none: break;
  }
  return "none";
}

// Takes a price from the coins; a shortfall shows the withdrawal's pop-up and then the offer of coins for
// a video.
ShopManager::Withdraw CoinsOf(GameController& gc) {
  // The callback holds the controller by reference and must not outlive it; the callers here build
  // a fresh one for each purchase.
  return [&gc](int price) {
    if (gc.WithdrawCoins(price, false)) return true;
    gc.hooks.shell->NotEnoughMoneyDialog();
    return false;
  };
}

}  // namespace

ShopConfig ShopService::ConfigFromFeatures() {
  static const core::config::FeatureConfiguration fallback;
  const auto* config = core::config::FeatureManager::Config();
  const auto& f = config ? *config : fallback;
  ShopConfig c;
  c.randomShopEnabled = f.randomShopEnabled;
  const std::vector<int> prices = f.randomShopFixPrice;
  // An empty list leaves the prices that ShopConfig starts with.
  if (!prices.empty()) c.randomShopFixPrice = prices;
  c.unlockShopTabAtLevelX = f.unlockShopTabAtLevelX;
  return c;
}

void ShopService::Awake() {
  // The first service keeps the slot; a later one does not replace it while it is held.
  if (!inst) inst = engine::scene::Ref<ShopService>(this);
  RegisterWatches();
}

void ShopService::RegisterWatches() {
  using engine::base::Watch;
  // Kept to the end of the process, past static destruction: never reset.
  static auto& watches = *new std::vector<Watch::Handle>;
  // The list fills on the first call, so a second service in the process adds no duplicate
  // watches. The watches look up inst at each read instead of holding on to one service.
  if (!watches.empty()) return;
  // The look the player's cart shows now, by kind ("shop.worn.hat"), -1 without a cart.
  for (int k = 1; k <= ShopManager::kTabs; ++k) {
    const auto type = static_cast<SkinType>(k);
    watches.push_back(Watch::Number(std::string("shop.worn.") + KindName(type), [type]() -> double {
      auto* shop = inst.Get();
      if (!shop) return -1;
      for (auto* cart : shop->scene().FindComponents<battle::carts::Cart>()) {
        if (cart->isEnemy) continue;
        for (auto* set : cart->SkinSets())
          if (set->type == type) return set->currIndex;
      }
      return -1;
    }));
  }
}

void ShopService::Start() {
  auto* gc = GameController::Inst();
  if (!gc) return;
  // The data may have been loaded before the listener below exists, so that case is handled at
  // once; Init ignores a repeat.
  if (gc->dataLoaded()) Init();
  Listen(gc->OnDataLoaded, [this] { Init(); });
  Listen(gc->OnCoinsChanged, [this] {
    OnChanged.Raise();
    OnItemsUpdated.Raise();  // the items follow the coins, and the shop's riders react
  });
}

void ShopService::OnDestroy() {
  if (inst.Get() == this) inst.Reset();
}

void ShopService::Init() {
  auto* gc = GameController::Inst();
  // A manager already built is kept, so a second load signal does not replace it under code that
  // points at its items.
  if (manager || !gc || !gc->loadedData()) return;
  manager.emplace(gc->data(), battle::carts::SkinCatalog::Get(), ConfigFromFeatures());
  OnChanged.Raise();
}

bool ShopService::ShowsSpecial(const ShopItem& item) const {
  const auto* config = core::config::FeatureManager::Config();
  return meta::shop::ShowsSpecial(item, prizeHat, config && config->CartCustomizerEnabled);
}

int ShopService::Coins() const {
  auto* gc = GameController::Inst();
  return gc ? gc->Coins() : 0;
}

ShopManager::Announce ShopService::Announcer() {
  return [this](const ShopItem& item, int spins) {
    OnChanged.Raise();
    OnItemsUpdated.Raise();
    OnNewItem.Raise(item, spins);
  };
}

bool ShopService::TryToUnlock(SkinType type, int index) {
  auto* gc = GameController::Inst();
  if (!manager || !gc) return false;
  const bool paid = manager->TryToUnlock(type, index, CoinsOf(*gc), Announcer());
  if (!paid) return false;
  // Looked up for the price in the report; an item not found is reported with price 0.
  const ShopItem* item = manager->FindItemByIndex(type, index);
  core::services::AnalyticsController::Instance().ShopBuyItem(index, KindName(type), item ? item->price : 0);
  gc->hooks.quests->UpdateQuest(core::save::Quest::Types::buyXitems, 1);
  return true;
}

void ShopService::BuyRandom(SkinType type, bool reward) {
  auto* gc = GameController::Inst();
  if (!manager || !gc) return;
  manager->BuyRandom(type, reward, CoinsOf(*gc), Announcer());
}

void ShopService::SetSkin(SkinType type, int index) {
  auto* gc = GameController::Inst();
  if (!manager || !gc) return;
  manager->SetSkin(type, index);
  lastTab = static_cast<int>(type);
  // Saved after the manager has changed and before the events, so listeners that read the
  // selection see the new one.
  gc->Save();
  OnChanged.Raise();
  OnItemsUpdated.Raise();
}

}  // namespace meta::shop
