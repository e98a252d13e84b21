#pragma once
#include <array>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/Random.h"
#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "meta/chestroom/ChestroomKeys.h"
#include "meta/chestroom/ChestroomPrizes.h"

namespace core::controller {
class GameController;
}

namespace meta::chestroom {

// The chest room on the game scene: whether a fight carries a key, the pickup, the room after a round
// once three keys are held, and its chests. A chest's prize is paid and saved when its key is spent, so
// leaving the room during the reveal loses nothing. One per scene.
class ChestroomController : public engine::scene::Comp<ChestroomController> {
 public:
  static constexpr int kKeyMinX = 8, kKeyMaxX = 23;  // world x of the arena's key, both ends included
  static constexpr int kChests = 9;

  ChestroomController() = default;
  ChestroomController(const ChestroomController&) = delete;
  static inline engine::scene::Ref<ChestroomController> inst;

  engine::scene::Ref<core::controller::GameController> gc;
  // Looks of hats, balls and wheels that the top prize may be.
  std::array<int, 3> skinCounts{};

  void Awake() override;
  void OnDestroy() override;
  // Joins the round: the key at fight start and the room after a round (and after a loss).
  void Connect(core::controller::GameController& controller);
  static bool Enabled();
  ChestroomKeys Keys() const;
  int KeysCount() const { return Keys().Count(); }

  // Adds keys; `showSideUI` for a key from the arena, which restarts the count to the next one.
  bool CollectKey(glm::vec3 keyPosition, bool showSideUI, int qty);
  void FightStart();

  // The room, opened with three keys after a round.
  void ShowRoom();
  bool open() const { return open_; }
  // Spends a key on the next chest and pays its prize; none without a key.
  std::optional<ChestroomPrize> OpenChest();
  // The room's rewarded video: three keys, and the top skin may come out from now on.
  void OnUserRewarded();
  // Leaves the room and goes on with the round.
  void Exit();
  int ClosedChests() const { return kChests - prizeIndex_; }
  const SkinChoice& skin() const { return skin_; }
  ChestroomPrize TopPrize() const;

  engine::scene::Event<glm::vec3> OnKeyPlaced;  // the fight's key lies at this world point
  // The keys held after a pickup from the arena, and the world point where the key lay.
  engine::scene::Event<int, glm::vec3> OnKeyAdded;
  engine::scene::Event<> OnHideKeys, OnRoomShown, OnRoomHidden, OnKeysRefilled;

 private:
  void Pay(const ChestroomPrize& prize);
  bool OfferAfterRound(bool won);
  int CheapestUpgrade() const;
  void RegisterWatches();

  // The room's own chance, seeded from the clock at each scene: its draws leave the fights' as they are.
  engine::base::Random rng_;
  SkinChoice skin_;
  std::vector<ChestroomPrize> prizes_;
  int prizeIndex_ = 0;
  bool canOpenGrand_ = false;
  bool open_ = false;
  std::vector<engine::base::Watch::Handle> watches_;
};

}  // namespace meta::chestroom
