/*
 * Drives a kinematic body along two sine waves while the fight runs and holds it at its rest pose
 * in any other state. Awake takes the rest position from the body, and Start may then replace its
 * height with one measured from the killing floor.
 */
#include "battle/arena/ShipRock.h"

#include <cmath>

#include "battle/carts/FightContext.h"
#include "engine/physics/Body2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace battle::arena {

using engine::physics::Body2D;

void ShipRock::Awake() {
  if (auto* rb = object().Get<Body2D>()) {
    rb->SetType(engine::physics::BodyType::kinematic);
    startX = rb->Position().x;
    startY = rb->Position().y;
  }
}

void ShipRock::Start() {
  if (killingFloor) startY = killingFloor->transform.Position().y + verticalOffset;
}

void ShipRock::FixedUpdate(float dt) {
  auto* rb = object().Get<Body2D>();
  if (!rb) return;
  if (carts::FightContext::Of(scene()).State() == carts::GameState::play) {
    // Both sines begin at 0, so the deck leaves its rest pose without a jump. With the defaults it
    // peaks after about 1.57 s, 0.5 up and tilted 5 degrees.
    timeElapsed += dt;
    rb->MovePosition({startX, startY + bobAmplitude * std::sin(timeElapsed * bobFrequency)});
    rb->MoveRotation(rotationOffset + tiltAmplitude * std::sin(timeElapsed * tiltFrequency));
    return;
  }
  rb->MovePosition({startX, startY});
  rb->MoveRotation(rotationOffset);
  // Makes the next fight begin level again.
  timeElapsed = 0;
}

}  // namespace battle::arena
