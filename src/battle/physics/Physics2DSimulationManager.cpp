/*
 * Steps the physics worlds from frame time. Advance first eases timeScale toward its target, then
 * spends the accumulated time in whole fixed steps, 2D before 3D. SetTimeScale only sets the
 * target and may schedule a return to 1.
 */
#include "battle/physics/Physics2DSimulationManager.h"

#include <cmath>

#include "engine/physics/World2D.h"
#include "engine/physics/World3D.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace battle::physics {

void Physics2DSimulationManager::Awake() {
  if (Instance() != this) {
    object().Destroy();
    return;
  }
  // The worlds never advance by themselves; this is the only caller of their Step.
  fixedStep = engine::time::Frame().fixedDeltaTime;
}

void Physics2DSimulationManager::Update(float dt) { Advance(dt); }

int Physics2DSimulationManager::Advance(float dt) {
  if (timeScale != targetTimeScale) {
    const float step = transitionSpeed * dt;
    // Landing on the target within one step prevents overshoot: from 0.9 to 1 at speed 2 and dt
    // 0.1 the step is 0.2, so the scale becomes exactly 1.
    if (transitionSpeed <= 0 || std::abs(targetTimeScale - timeScale) <= step) {
      timeScale = targetTimeScale;
    } else {
      timeScale += timeScale < targetTimeScale ? step : -step;
    }
  }
  timer_ += dt;
  int steps = 0;
  auto& world2d = scene().Service<engine::physics::World2D>();
  auto* world3d = scene().FindService<engine::physics::World3D>();
  // A small tolerance keeps 0.05 s from leaving 0.00999 s after two steps of 0.02 and running short.
  while (timer_ >= fixedStep - 1e-6f) {
    if (!physicsSimulationActive) {
      // Time that falls due while paused is dropped, so resuming brings no burst of catch-up
      // steps.
      timer_ = 0;
      break;
    }
    // The tolerance can start a step slightly early, hence the clamp at 0. fixedStep must be
    // positive, or the loop would not end.
    timer_ = std::max(0.0f, timer_ - fixedStep);
    // Slow motion shortens the steps, not their number: at scale 0.5 a step of 0.02 s advances the
    // world by 0.01 s.
    world2d.Step(fixedStep * timeScale);
    if (world3d) world3d->Step(fixedStep * timeScale);
    ++steps;
  }
  return steps;
}

void Physics2DSimulationManager::SetTimeScale(float scale, float speed, float backToNormalTime) {
  targetTimeScale = scale;
  transitionSpeed = speed;
  // Dropped first so that an older return cannot undo this call. The scheduled return passes 0 as
  // its last argument and so schedules nothing more.
  tween_.Kill();
  if (backToNormalTime > 0)
    tween_ = engine::tween::Tweens::Of(scene()).DelayedCall(
        *this, backToNormalTime, [this] { SetTimeScale(1, 1, 0); }, true);
}

}  // namespace battle::physics
