#pragma once
#include <functional>
#include <string>
#include <vector>

#include "battle/carts/SkinCatalog.h"
#include "core/save/SaveGame.h"

namespace meta::shop {

using battle::carts::SkinType;

// One skin of the shop; its unlock state lives in the save record's list of its kind.
struct ShopItem {
  SkinType type = SkinType::hat;
  int index = 0;        // within its kind
  int price = 0;        // coins
  std::string name;     // English, for logs and analytics
  std::string textKey;  // the name's key in the text tables, for the screen
  bool unlocked = false;
};

struct ShopConfig {
  bool randomShopEnabled = false;
  std::vector<int> randomShopFixPrice{0, 100, 200, 300, 400, 500};  // by tab; short lists fall back here
  int unlockShopTabAtLevelX = 0;
};

// Whether the item's price caption reads "special": the hat that the event map gives at its finish
// (`prizeHat`, -1 for none) while the cart customizer is on.
bool ShowsSpecial(const ShopItem& item, int prizeHat, bool cartCustomizerOn);

// The rule of the skin shop over the save record: unlocks, the worn skin of each kind, prices and random
// unlocks. Knows no screen: payment and the new-item overlay come in as functions. `record` must outlive it.
class ShopManager {
 public:
  static constexpr int kTabs = 5;  // tab k shows kind k

  // Pays `price` coins, or shows why not and returns false.
  using Withdraw = std::function<bool(int price)>;
  // Announces an unlocked item; `spins` > 0 asks for a roulette first.
  using Announce = std::function<void(const ShopItem& item, int spins)>;

  ShopManager(core::save::SaveGame& record, const battle::carts::SkinCatalog& catalog,
              ShopConfig config = {});

  const std::vector<ShopItem>& items() const { return items_; }
  ShopConfig& config() { return config_; }
  const ShopConfig& config() const { return config_; }

  // Locked items that are not flags, priced strictly below the coins.
  int CountAvailableShopItems(int coins) const;
  // The ticker's count, or -1 while the shop tab is locked.
  int TickerCount(int coins) const;
  int CountShopItems(SkinType type) const;
  const ShopItem* FindItemByIndex(SkinType type, int index) const;
  // Uniform among the kind's items (any kind for none); null when none qualifies.
  const ShopItem* GetRandomItem(bool onlyLocked, SkinType type) const;
  bool AnyLocked(SkinType type) const;

  bool IsSelected(const ShopItem& item) const;
  // Unlocks into the record's list, growing it with locked entries as needed.
  void Unlock(SkinType type, int index);
  // Wears the item: the kind's current index in the record. The caller saves.
  void SetSkin(SkinType type, int index);
  // Pays the price and unlocks; false, with nothing changed, when the payment fails.
  bool TryToUnlock(SkinType type, int index, const Withdraw& withdraw, const Announce& announce);
  int RandomPrice(int tab) const;
  // The buy-random buttons: with `reward` the button has been paid already.
  const ShopItem* BuyRandom(SkinType type, bool reward, const Withdraw& withdraw, const Announce& announce);
  const ShopItem* UnlockRandomItem(SkinType type, const Announce& announce);

  // The record's unlock list and current index of a kind; null for none.
  static std::vector<bool>* UnlockList(core::save::SaveGame& record, SkinType type);
  static int* CurrentIndex(core::save::SaveGame& record, SkinType type);
  static int GetLoadedIndex(const core::save::SaveGame& record, SkinType type);  // -1 for none

 private:
  ShopItem* Find(SkinType type, int index);
  core::save::SaveGame& record_;
  ShopConfig config_;
  std::vector<ShopItem> items_;
};

}  // namespace meta::shop
