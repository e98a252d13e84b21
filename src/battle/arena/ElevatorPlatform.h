#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace battle::arena {

// A platform that waits, rises to a height drawn from maxYrange, waits and sinks back, over and over
// while the fight runs. Back at the bottom on the drawing screen and in menus; frozen after the result.
class ElevatorPlatform : public engine::scene::Comp<ElevatorPlatform> {
 public:
  enum class ElevatorMotionState { MovingUp = 0, WaitingAtTop = 1, MovingDown = 2, WaitingAtBottom = 3 };

  float minY = 0;
  float maxY = 3;
  glm::vec2 maxYrange{5, 5};  // world heights
  float speed = 1;            // units per second
  float waitTime = 3;         // seconds
  glm::vec2 waitTimeRange{3, 3};
  ElevatorMotionState motionState = ElevatorMotionState::WaitingAtBottom;
  bool hasStartedMoving = false;
  bool initialPlayWaitActive = false;
  float initialWaitTimer = 0;
  float waitTimer = 0;

  void Start() override;
  void FixedUpdate(float dt) override;

 private:
  void Motion(float dt, float y);
  void MoveTo(float y);
};

}  // namespace battle::arena
