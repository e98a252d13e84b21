#pragma once
#include <functional>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "progression/panels/StreakChest.h"

namespace engine::ui {
class Label;
}
namespace engine::render {
class ParticleSystem;
}
namespace engine::anim {
class Animator;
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
  static constexpr float kChestGrowTime = 0.8f, kChestTurnTime = 0.5f;  // seconds
  static constexpr const char* kBoostSound = "itemConnected";

  // Each tap turns the chest this far about its vertical axis and back, and multiplies its zoom by
  // 1 + chestScaleIncrease; the active orb is drawn this much larger.
  float chestRotationDegrees = 90, chestScaleIncrease = 0.1f, elementScaleIncrease = 1.1f;
  // The rewards spread from the chest's centre onto a circle of this radius (units of the container),
  // wider for more than five, each 0.1 s after the last, over rewardAnimDuration seconds.
  float rewardSpreadRadius = 300, rewardAnimDuration = 0.8f;
  // Multiplied into an orb's own colours while it waits or is used up.
  glm::vec4 fadedColor{0.5f, 0.5f, 0.5f, 1};

  // The cart parts of a chest of `count` and their payment; both bound by the inventory. Without them
  // the chest is never offered, so it never opens empty.
  std::function<std::vector<std::string>(int count)> generateReward;
  std::function<void(const std::vector<std::string>&)> addRewards;

  engine::scene::Ref<engine::scene::Object> screen, chest, tapToBoostText, tapToOpenText, tapToContinueText;
  engine::scene::Ref<engine::scene::Object> rewardsContainer;
  // Shown with the first part's tile in its child "Slot" when the chest brings a part new to the player.
  engine::scene::Ref<engine::scene::Object> newItemUnlocked;
  // Covers the screen behind the rewards: transparent until the chest opens, then faded to 0.95.
  engine::scene::Ref<engine::scene::Object> rewardFade;
  // Each orb may hold a "SphereFull" child and a "FireSpark" child with a particle system.
  std::vector<engine::scene::Ref<engine::scene::Object>> streakElements;
  engine::scene::Ref<engine::ui::Label> streakText;
  engine::scene::Ref<engine::render::ParticleSystem> boostParticle, chestOpenParticle;
  // Takes the trigger "openChest".
  engine::scene::Ref<engine::anim::Animator> chestAnimator;
  // Builds one reward tile for a part id under the given object; null for a part it does not know.
  std::function<engine::scene::Object*(engine::scene::Object&, const std::string&)> makeReward;
  // Whether the chest's first part is new to the player; bound by the inventory.
  std::function<bool()> showNew;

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
  void GiveRewards(const std::vector<std::string>& parts);
  void PumpChest();
  void PlayBoostSound();

  struct OrbLook {
    glm::vec4 color{1}, fullColor{1};
    float zoom = 1;
  };

  engine::scene::Ref<core::controller::GameController> gc_;
  std::optional<StreakChest> chest_;
  bool canContinue_ = false;
  int boostCount_ = 0;             // taps since the screen was set up
  std::vector<OrbLook> orbLooks_;  // as built, remembered when the screen is first set up
  float chestWidth_ = 0;           // design units, upright
};

}  // namespace progression::panels
