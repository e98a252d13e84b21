/*
 * Drag events set an angular velocity, and fixed steps spend it by turning objectA around objectB
 * and aiming it at the centre again. The speed outlives the drag and decays by a factor per step.
 */
#include "progression/maps/CameraOrbit.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace progression::maps {

void CameraOrbit::Start() { LookAtCentre(); }

void CameraOrbit::LookAtCentre() {
  if (!objectA || !objectB) return;
  auto& a = objectA->transform;
  const glm::vec3 to = objectB->transform.Position() - a.Position();
  // Coinciding positions give no direction to normalise, so the rotation is kept.
  if (glm::dot(to, to) < 1e-12f) return;
  a.SetRotation(glm::quatLookAtLH(glm::normalize(to), glm::vec3(0, 1, 0)));
}

void CameraOrbit::OnDrag(glm::vec2 screen) {
  const glm::vec3 at(screen, 0);
  // The first event only sets the start, giving zero speed; later, 10 pixels at rotationSpeed 5
  // give 50 degrees a second.
  if (dragStart_ == glm::vec3(0)) dragStart_ = at;
  angularVelocity = (at.x - dragStart_.x) * rotationSpeed;
  dragStart_ = at;
}

void CameraOrbit::FixedUpdate(float dt) {
  if (std::abs(angularVelocity) <= 0.01f || !objectA || !objectB) return;
  auto& a = objectA->transform;
  const glm::vec3 centre = objectB->transform.Position();
  const glm::quat turn = glm::angleAxis(glm::radians(angularVelocity * dt), glm::vec3(0, 1, 0));
  a.SetPosition(centre + turn * (a.Position() - centre));
  LookAtCentre();
  angularVelocity *= decayRate;
}

}  // namespace progression::maps
