/*
 * Brakes all 2D and 3D bodies of the scene while a key is held.
 */
#include "core/debug/SlowMotionOnSpace.h"

#include "engine/input/Input.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Body3D.h"
#include "engine/scene/Scene.h"

namespace core::debug {

void SlowMotionOnSpace::Update(float) {
  const bool held = engine::input::Input::Get().KeyHeld("space");
  if (held || slowMoActive) Brake();  // the frame of the release brakes once more
  slowMoActive = held;
}

void SlowMotionOnSpace::Brake() {
  // The factor applies per frame, not per second: at 0.1 a speed of 10 becomes 1, then 0.1, so
  // higher frame rates brake faster.
  for (auto* body : scene().FindComponents<engine::physics::Body2D>())
    body->SetVelocity(body->Velocity() * slowMoFactor);
  for (auto* body : scene().FindComponents<engine::physics::Body3D>())
    body->SetVelocity(body->Velocity() * slowMoFactor);
}

}  // namespace core::debug
