#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "progression/panels/StreakChest.h"

namespace engine::ui {
class Label;
}
namespace core::controller {
class GameController;
}

namespace progression::panels {

// The win-streak chest screen: one orb per win of the streak, a tap per orb, the last tap opens the
// chest and pays that many cart parts; a tap after that goes on with the post-round sequence.
class StreakChestBooster : public engine::scene::Comp<StreakChestBooster> {
 public:
  static constexpr float kContinueDelay = 1;  // seconds from the opening to "tap to continue"
  static constexpr float kChestGrowth = 0.1f, kChestGrowTime = 0.8f;  // scale per tap; seconds
  static constexpr const char* kBoostSound = "itemConnected";

  // The cart parts of a chest of `count` and their payment; both bound by the inventory. Without them
  // the chest is never offered, so it never opens empty.
  std::function<std::vector<std::string>(int count)> generateReward;
  std::function<void(const std::vector<std::string>&)> addRewards;

  engine::scene::Ref<engine::scene::Object> screen, chest, tapToBoostText, tapToOpenText, tapToContinueText;
  engine::scene::Ref<engine::scene::Object> rewardsContainer;
  std::vector<engine::scene::Ref<engine::scene::Object>> streakElements;
  engine::scene::Ref<engine::ui::Label> streakText;
  // Builds one reward tile for a part id under `rewardsContainer`.
  std::function<void(engine::scene::Object&, const std::string&)> makeReward;

  // Adds the chest as the first post-round step of the controller.
  void Connect(core::controller::GameController& gc);
  // Shows the chest when the last round was won at a chest level and it was not shown yet.
  bool Offer();
  // The screen's tap.
  void Boost();
  const std::optional<StreakChest>& state() const { return chest_; }

 private:
  void Setup(int winStreak);
  void Paint();
  void OpenChest();
  void PlayBoostSound();

  engine::scene::Ref<core::controller::GameController> gc_;
  std::optional<StreakChest> chest_;
  bool canContinue_ = false;
  int boostCount_ = 0;  // taps since the screen was set up
};

}  // namespace progression::panels
