#pragma once
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "meta/shop/ShopManager.h"

namespace meta::shop {

// The scene's skin shop over the player's record: built when the record is loaded (before the level
// manager builds the carts), paid through the game controller's coins, saved through its save.
class ShopService : public engine::scene::Comp<ShopService> {
 public:
  ShopService() = default;
  ShopService(const ShopService&) = delete;
  static inline engine::scene::Ref<ShopService> inst;

  std::optional<ShopManager> manager;
  int lastTab = 1;    // within the scene; a new scene opens the hats
  int prizeHat = -1;  // the event map's finishing hat; bound by the map's scene part

  static ShopConfig ConfigFromFeatures();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Init();

  // The locked item's button: pays, unlocks, announces, counts toward quests. False when not paid.
  bool TryToUnlock(SkinType type, int index);
  // A tab's buy-random button; `reward` when the button has been paid already.
  void BuyRandom(SkinType type, bool reward);
  // Wears the item and saves.
  void SetSkin(SkinType type, int index);
  int Coins() const;
  // The price caption reads "special" (the event map's prize while the cart customizer is on).
  bool ShowsSpecial(const ShopItem& item) const;

  // An unlocked item to show on the new-item overlay, with the roulette's spins (0 for none).
  engine::scene::Event<const ShopItem&, int> OnNewItem;
  engine::scene::Event<> OnChanged;       // unlocks, the worn skins or the coins changed
  engine::scene::Event<> OnItemsUpdated;  // a look unlocked or put on, or the coins changed: the riders react

 private:
  ShopManager::Announce Announcer();
  static void RegisterWatches();
};

}  // namespace meta::shop
