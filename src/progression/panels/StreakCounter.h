#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Label;
}
namespace core::controller {
class GameController;
}

namespace progression::panels {

// The win streak on the win screen and, after a loss, the lost streak counting down to 0. It records
// the best streak after every result, also while the feature StreakEnabled keeps it hidden.
class StreakCounter : public engine::scene::Comp<StreakCounter> {
 public:
  static constexpr float kCountDelay = 2.25f, kCountTime = 0.5f;  // seconds after a loss
  static constexpr float kPunchDelay = 1.5f, kPunchTime = 0.25f;

  engine::scene::Ref<engine::scene::Object> winStreakObject, loseStreakObject;
  engine::scene::Ref<engine::ui::Label> winStreakText, bestStreakText, loseStreakText;
  // Where the win streak moves when a won round ranks the player up, since the win screen then stays hidden.
  engine::scene::Ref<engine::scene::Object> rankUpLayer;

  void Connect(core::controller::GameController& gc);
  int ShownStreak() const { return winStreak_; }

 private:
  static bool Enabled();
  void OnDataLoaded();
  void OnWin();
  void OnLose();

  engine::scene::Ref<core::controller::GameController> gc_;
  int winStreak_ = 0;  // the streak as last shown
};

}  // namespace progression::panels
