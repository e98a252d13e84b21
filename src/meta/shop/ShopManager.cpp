/*
 * Joins the skin catalog with the save record into one item list, built once in the constructor
 * and never resized, so pointers to its items stay valid as long as the manager. The record holds
 * the lasting state; each item's unlocked field is a copy that Unlock keeps in step. Purchases run
 * from a check through the caller's payment function to Unlock and then the announcement. Nothing
 * here saves.
 */
#include "meta/shop/ShopManager.h"

#include "battle/carts/SkinSet.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace meta::shop {

using core::save::SaveGame;
using engine::base::Log;

ShopManager::ShopManager(SaveGame& record, const battle::carts::SkinCatalog& catalog, ShopConfig config)
    : record_(record), config_(std::move(config)) {
  for (int k = 1; k <= kTabs; ++k) {
    const auto type = static_cast<SkinType>(k);
    // Each kind from 1 to kTabs needs a list in UnlockList, as the result is dereferenced
    // untested.
    const auto& list = *UnlockList(record_, type);
    const auto& defs = catalog.Of(type);
    // A save list shorter than the catalog is fine: items past its end count as locked.
    for (size_t i = 0; i < defs.size(); ++i)
      items_.push_back({type, static_cast<int>(i), defs[i].price, defs[i].name,
                        battle::carts::SkinCatalog::TextKeyOf(type, defs[i]), i < list.size() && list[i]});
  }
}

std::vector<bool>* ShopManager::UnlockList(SaveGame& r, SkinType type) {
  switch (type) {
    case SkinType::hat: return &r.unlockedHats;
    case SkinType::character: return &r.unlockedChars;
    case SkinType::wheel: return &r.unlockedWheels;
    case SkinType::ball: return &r.unlockedBalls;
    case SkinType::flag: return &r.unlockedFlags;
    case SkinType::none: break;
  }
  return nullptr;
}

int* ShopManager::CurrentIndex(SaveGame& r, SkinType type) {
  return battle::carts::SkinSet::SavedIndex(r, type);
}

int ShopManager::GetLoadedIndex(const SaveGame& r, SkinType type) {
  // The cast only reuses the non-const lookup; the record is just read.
  const int* current = CurrentIndex(const_cast<SaveGame&>(r), type);
  return current ? *current : -1;
}

int ShopManager::CountAvailableShopItems(int coins) const {
  int n = 0;
  for (const auto& item : items_)
    if (!item.unlocked && item.type != SkinType::flag && item.price < coins) ++n;
  return n;
}

int ShopManager::TickerCount(int coins) const {
  return record_.gamesWin < config_.unlockShopTabAtLevelX ? -1 : CountAvailableShopItems(coins);
}

int ShopManager::CountShopItems(SkinType type) const {
  int n = 0;
  for (const auto& item : items_) n += item.type == type;
  return n;
}

const ShopItem* ShopManager::FindItemByIndex(SkinType type, int index) const {
  for (const auto& item : items_)
    if (item.type == type && item.index == index) return &item;
  return nullptr;
}

ShopItem* ShopManager::Find(SkinType type, int index) {
  return const_cast<ShopItem*>(FindItemByIndex(type, index));
}

const ShopItem* ShopManager::GetRandomItem(bool onlyLocked, SkinType type) const {
  std::vector<const ShopItem*> pool;
  for (const auto& item : items_)
    if ((type == SkinType::none || item.type == type) && (!onlyLocked || !item.unlocked))
      pool.push_back(&item);
  // Returns before a number is drawn, so Range is not asked for an empty range.
  if (pool.empty()) return nullptr;
  return pool[static_cast<size_t>(engine::base::Random::Game().Range(0, static_cast<int>(pool.size())))];
}

bool ShopManager::AnyLocked(SkinType type) const {
  for (const auto& item : items_)
    if (item.type == type && !item.unlocked) return true;
  return false;
}

bool ShopManager::IsSelected(const ShopItem& item) const {
  return GetLoadedIndex(record_, item.type) == item.index;
}

void ShopManager::Unlock(SkinType type, int index) {
  auto* list = UnlockList(record_, type);
  // Kind none and negative indices are ignored.
  if (!list || index < 0) return;
  if (index < static_cast<int>(list->size())) {
    Log::Info("unlock item {} into existing slot", index);
    (*list)[static_cast<size_t>(index)] = true;
  } else {
    Log::Info("unlock item {} into non-existing slot", index);
    // For a list of 2 and index 4, this grows it to 4 with locked entries, then the push adds slot
    // 4 as unlocked.
    list->resize(static_cast<size_t>(index), false);
    list->push_back(true);
  }
  // Updates the item's own copy; without this the item would still be offered as locked until the
  // manager is rebuilt.
  if (auto* item = Find(type, index)) item->unlocked = true;
}

// Does not check that the item is unlocked; that is up to the caller.
void ShopManager::SetSkin(SkinType type, int index) {
  if (int* current = CurrentIndex(record_, type)) *current = index;
}

bool ShopManager::TryToUnlock(SkinType type, int index, const Withdraw& withdraw, const Announce& announce) {
  const ShopItem* item = FindItemByIndex(type, index);
  // Payment comes last in the condition, so an unknown or already unlocked item costs nothing.
  if (!item || item->unlocked || !withdraw(item->price)) return false;
  Unlock(type, index);
  if (announce) announce(*item, 0);
  return true;
}

// With configured prices {0, 150}, tab 1 costs 150, tab 3 falls back to the default 300, and tab 9
// is in neither list and gives 0.
int ShopManager::RandomPrice(int tab) const {
  const ShopConfig defaults;
  const auto& prices = config_.randomShopFixPrice;
  if (tab >= 0 && tab < static_cast<int>(prices.size())) return prices[static_cast<size_t>(tab)];
  if (tab >= 0 && tab < static_cast<int>(defaults.randomShopFixPrice.size()))
    return defaults.randomShopFixPrice[static_cast<size_t>(tab)];
  return 0;
}

const ShopItem* ShopManager::BuyRandom(SkinType type, bool reward, const Withdraw& withdraw,
                                       const Announce& announce) {
  // A rewarded press skips the enabled switch as well as the payment.
  if (reward) return UnlockRandomItem(type, announce);
  // Checked before the payment, so no coins are taken when nothing is left to unlock.
  if (!config_.randomShopEnabled || !AnyLocked(type)) return nullptr;
  if (!withdraw(RandomPrice(static_cast<int>(type)))) return nullptr;
  return UnlockRandomItem(type, announce);
}

const ShopItem* ShopManager::UnlockRandomItem(SkinType type, const Announce& announce) {
  const ShopItem* item = GetRandomItem(true, type);
  if (!item) {
    Log::Info("no random item found for of type({})", static_cast<int>(type));
    return nullptr;
  }
  Unlock(item->type, item->index);
  Log::Info("unlocked random item of type({}): {}", static_cast<int>(type), item->index);
  // The 7 asks for a roulette, where TryToUnlock passes 0 because the player chose the item.
  if (announce) announce(*item, 7);
  return item;
}

bool ShowsSpecial(const ShopItem& item, int prizeHat, bool cartCustomizerOn) {
  // The prizeHat test keeps -1, meaning no prize, from matching an item.
  return cartCustomizerOn && prizeHat >= 0 && item.type == SkinType::hat && item.index == prizeHat;
}

}  // namespace meta::shop
