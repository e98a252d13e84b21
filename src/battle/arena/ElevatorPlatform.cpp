/*
 * Drives a kinematic platform up and down between its start height and a drawn maximum.
 * FixedUpdate decides from the fight state whether to reset, hold still or run, and Motion steps
 * the four-state cycle. The first wait has its own timer, as the cycle does not run until play has
 * begun.
 */
#include "battle/arena/ElevatorPlatform.h"

#include "battle/carts/FightContext.h"
#include "engine/base/Random.h"
#include "engine/physics/Body2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace battle::arena {

using carts::GameState;
using engine::physics::Body2D;

void ElevatorPlatform::Start() {
  if (auto* rb = object().Get<Body2D>()) {
    rb->SetType(engine::physics::BodyType::kinematic);
    rb->SetFixedRotation(true);
  }
  auto& random = engine::base::Random::Game();
  waitTime = random.Range(waitTimeRange.x, waitTimeRange.y);
  maxY = random.Range(maxYrange.x, maxYrange.y);
  // The height the platform is placed at becomes the bottom of its travel.
  minY = transform().Position().y;
  motionState = ElevatorMotionState::WaitingAtBottom;
}

void ElevatorPlatform::MoveTo(float y) {
  if (auto* rb = object().Get<Body2D>()) rb->MovePosition({rb->Position().x, y});
}

void ElevatorPlatform::FixedUpdate(float dt) {
  auto* rb = object().Get<Body2D>();
  if (!rb) return;
  const GameState state = carts::FightContext::Of(scene()).State();
  if (state == GameState::draw || state == GameState::settings || state == GameState::menu) {
    // Clearing both flags makes the next fight begin with a full initial wait.
    MoveTo(minY);
    hasStartedMoving = initialPlayWaitActive = false;
    motionState = ElevatorMotionState::WaitingAtBottom;
    return;
  }
  // In other states the position and timers stay as they are.
  if (state != GameState::play) return;
  if (!hasStartedMoving) {
    // The timer is loaded once, on the first step of play; reloading it on later steps would keep
    // the platform from leaving.
    if (!initialPlayWaitActive) {
      initialPlayWaitActive = true;
      initialWaitTimer = waitTime;
    }
    initialWaitTimer -= dt;
    if (initialWaitTimer > 0) return;
    motionState = ElevatorMotionState::MovingUp;
    hasStartedMoving = true;
    waitTimer = 0;
  }
  Motion(dt, rb->Position().y);
}

void ElevatorPlatform::Motion(float dt, float y) {
  switch (motionState) {
    case ElevatorMotionState::MovingUp:
      y += speed * dt;
      // Clamping stops a large step from overshooting. With speed 1, a rise from 0 to 5 takes
      // about 5 seconds, followed by waitTime at the top.
      if (y >= maxY) {
        y = maxY;
        motionState = ElevatorMotionState::WaitingAtTop;
        waitTimer = waitTime;
      }
      MoveTo(y);
      break;
    case ElevatorMotionState::WaitingAtTop:
      if ((waitTimer -= dt) <= 0) motionState = ElevatorMotionState::MovingDown;
      break;
    case ElevatorMotionState::MovingDown:
      y -= speed * dt;
      if (y <= minY) {
        y = minY;
        motionState = ElevatorMotionState::WaitingAtBottom;
        waitTimer = waitTime;
      }
      MoveTo(y);
      break;
    case ElevatorMotionState::WaitingAtBottom:
      if ((waitTimer -= dt) <= 0) motionState = ElevatorMotionState::MovingUp;
      break;
  }
}

}  // namespace battle::arena
