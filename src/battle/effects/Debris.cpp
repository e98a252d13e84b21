/*
 * Moves loose chunks without a physics engine: each update ages the chunk, applies gravity,
 * resolves a bounce against the ground profile, then spins and shrinks it until its lifetime ends
 * and its object is destroyed.
 */
#include "battle/effects/Debris.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "battle/effects/ShardImpactSound.h"
#include "engine/scene/Object.h"

namespace battle::effects {

namespace {
constexpr float kShrinkFrom = 0.7f;    // of the lifetime
constexpr float kLandingDepth = 1.5f;  // a chunk this far under the surface has fallen past it
}  // namespace

// With a lifetime of 2.5 the size is full until age 1.75 and half at 2.125; a lifetime of zero or
// less gives 0.
float Debris::ScaleLeft() const {
  const float t = lifetime > 0 ? age / lifetime : 1;
  return t <= kShrinkFrom ? 1 : std::max(0.0f, 1 - (t - kShrinkFrom) / (1 - kShrinkFrom));
}

void Debris::Update(float dt) {
  // Captured on the first update, so a creator can still set the scale after adding the component.
  if (baseScale_ == glm::vec3(0)) baseScale_ = transform().localScale;
  age += dt;
  if (age >= lifetime) {
    object().Destroy();
    return;
  }
  velocity.y += gravity * dt;
  glm::vec3 p = transform().Position() + velocity * dt;
  const auto& ground = GroundProfile::Of(scene()).heightAt;
  bool landed = false;
  if (ground) {
    const float floor = ground(p.x) + radius;
    // Needing a downward speed keeps a rebounding chunk from being caught again. With ground at -5
    // and radius 0.2, a chunk lands between -6.3 and -4.8.
    if (p.y < floor && p.y > floor - kLandingDepth && velocity.y < 0) {
      p.y = floor;
      velocity.y = -velocity.y * bounciness;
      velocity.x *= 0.6f;
      velocity.z *= 0.6f;
      spin *= 0.6f;
      landed = true;
    }
  }
  transform().SetPosition(p);
  if (landed)
    if (auto* sound = object().Get<ShardImpactSound>()) sound->OnContact(ShardImpactSound::kGroundTag);
  transform().localRotation = transform().localRotation * glm::quat(glm::radians(spin * dt));
  transform().localScale = baseScale_ * ScaleLeft();
}

}  // namespace battle::effects
