/*
 * Lifts a body while its button is held and turns a fan at a speed that follows the same state.
 * The button handlers only set isActive and switch the sound; Update does the work each frame,
 * asking LiftFactor how much of the power applies.
 */
#include "battle/weapons/Propeller.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "battle/carts/Flags.h"
#include "battle/weapons/ActivePart.h"
#include "engine/physics/Body2D.h"

namespace battle::weapons {

void Propeller::Start() {
  // A body that is already wired up is kept; otherwise the part looks on its own object.
  if (!rb) rb = object().Get<engine::physics::Body2D>();
  BindActivePart(*this, CartPartType::Propeller, "Propeller found, button activated!");
}

void Propeller::OnButtonDown(CartPartType type) {
  if (type != CartPartType::Propeller) return;
  isActive = true;
  carts::PlaySound("helicopter");
}

void Propeller::OnButtonUp(CartPartType type) {
  if (type != CartPartType::Propeller) return;
  isActive = false;
  carts::StopSound("helicopter");
}

float Propeller::LiftFactor(float y, float vy) const {
  if (y >= maxHeight) return 0;
  const float h = y / maxHeight;
  if (h <= 0.6f) return 1;
  // Lift is full up to 60% of maxHeight, then fades linearly to zero. With a ceiling of 18 the
  // fade starts at 10.8, and at 14.4 the factor is 1 - 0.2 / 0.4 = 0.5.
  float factor = 1 - (h - 0.6f) / 0.4f;
  // Climbing weakens the lift further inside the fade zone, which damps overshoot: at vy = 1 that
  // 0.5 becomes 0.25, and from vy = 2 there is none. Falling leaves it as it is.
  if (vy > 0) factor *= std::max(0.0f, 1 - 0.5f * vy);
  return factor;
}

void Propeller::Update(float dt) {
  auto* body = rb.Get();
  if (isActive && body) {
    const float factor = LiftFactor(body->Position().y, body->Velocity().y);
    if (factor > 0) body->AddForce({0, power * factor});
  }
  const float target = isActive ? maxRotationSpeed : 0;
  // The rates are in top speeds per second: a rate of 2 would take half a second from rest to full
  // speed.
  const float step = (isActive ? accelerationRate : decelerationRate) * maxRotationSpeed * dt;
  const float gap = target - currentRotationSpeed;
  // Landing on the target once it is within a step keeps the speed from swinging around it.
  currentRotationSpeed = std::abs(gap) <= step ? target : currentRotationSpeed + (gap > 0 ? step : -step);
  if (auto* fan = fanObject.Get())
    fan->transform.localRotation =
        fan->transform.localRotation *
        glm::angleAxis(glm::radians(currentRotationSpeed * dt), glm::vec3(0, 1, 0));
}

}  // namespace battle::weapons
