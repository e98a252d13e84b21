/*
 * Runs a wall from intact to broken. Start hides the fragments and turns the collider off until a
 * delayed routine arms the wall. Contacts then take hit points and record where and how the blow
 * landed, and the one that brings them to zero calls Break, which uses that record to throw the
 * fragments.
 */
#include "battle/arena/DestructibleWall.h"

#include <cmath>

#include "battle/carts/Flags.h"
#include "core/services/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Body3D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace battle::arena {

using engine::base::Log;

namespace {

glm::vec3 Normalised(glm::vec3 v) {
  const float l = glm::length(v);
  return l > 1e-5f ? v / l : glm::vec3(0);
}

}  // namespace

void DestructibleWall::Start() {
  currentHP = maxHP;
  if (fragmentObject)
    fragmentObject->SetActive(false);
  else
    Log::Warning("Fragment Object not assigned in DestructibleWall script.");
  if (!core::services::AudioManager::instance)
    Log::Warning(
        "AudioManager not found in the scene. Make sure it's present before this wall is instantiated.");
  if (auto* collider = object().Get<engine::physics::Collider2D>()) collider->SetEnabled(false);
  StartRoutine(EnableCollisionAfterDelay());
}

engine::scene::Routine DestructibleWall::EnableCollisionAfterDelay() {
  co_await engine::scene::Seconds{startDisableDuration};
  if (auto* collider = object().Get<engine::physics::Collider2D>()) collider->SetEnabled(true);
  initialized = true;
}

void DestructibleWall::OnContactEnter2D(const engine::physics::Contact2D& contact) {
  // Contacts before the wall is armed or after it has broken do nothing, so Break runs at most
  // once.
  if (!initialized || broken_) return;
  const float damage = std::abs(contact.normalImpulse) * damageMultiplier;
  currentHP -= damage;
  // The threshold gates the sound, not the damage: with the defaults an impulse of 5 costs 5 hit
  // points silently, while 20 costs 20 and plays a hit sound.
  if (damage >= damageThreshold && !damageSounds.empty()) {
    const int i = engine::base::Random::Cosmetic().Range(0, static_cast<int>(damageSounds.size()));
    carts::PlaySound(damageSounds[static_cast<size_t>(i)]);
  }
  const float speed = glm::length(contact.relativeVelocity);
  collisionDirection = speed > 1e-5f ? contact.relativeVelocity / speed : glm::vec2(0);
  glm::vec2 mean(0);
  for (glm::vec2 p : contact.points) mean += p;
  collisionPoint =
      contact.points.empty() ? glm::vec2(transform().Position()) : mean / float(contact.points.size());
  if (currentHP <= 0) Break();
}

glm::vec3 DestructibleWall::FragmentImpulse(glm::vec3 at, glm::vec2 point, glm::vec2 direction) const {
  // The fight plane's y becomes z here, so the push has no y component.
  const glm::vec3 v{at.x - point.x, 0, at.z - point.y};
  const float a = glm::length(v);
  const glm::vec3 outward = a > 1e-5f ? v / a : glm::vec3(0);
  const glm::vec3 impact{direction.x, 0, direction.y};
  const glm::vec3 push = Normalised(impact + (outward - impact) * std::clamp(radiality, 0.0f, 1.0f));
  // Strength falls with distance: with the defaults a fragment 4 units away gets 500 / (4 + 1) =
  // 100. The added 1 keeps the divisor from being zero at the impact point.
  return push * (fragmentForce / (a * forceDistanceScale + 1));
}

void DestructibleWall::Break() {
  broken_ = true;
  if (auto* collider = object().Get<engine::physics::Collider2D>()) collider->SetEnabled(false);
  if (wholeWall) wholeWall->SetActive(false);
  Log::Info("wall deactivated");
  if (auto* fragments = fragmentObject.Get()) {
    fragments->SetActive(true);
    for (auto* body : fragments->GetAllInChildren<engine::physics::Body3D>())
      body->AddForce(FragmentImpulse(body->transform().Position(), collisionPoint, collisionDirection),
                     engine::physics::ForceMode3D::impulse);
  }
  carts::PlaySound("wallCollapse");
  // Raised last, so listeners find the wall already broken and its fragments pushed.
  OnWallDestroyed.Raise();
}

}  // namespace battle::arena
