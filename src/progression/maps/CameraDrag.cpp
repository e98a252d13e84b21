/*
 * Keeps the grabbed ground point under the finger by moving the rig, and lets the rig glide on
 * after the release when inertia is on. Update runs the steps in a fixed order: a press records
 * the grab point and clears the old motion, a held finger drags, a released one glides, and the
 * limits are applied last. Drag leaves behind the velocity that Glide later uses up.
 */
#include "progression/maps/CameraDrag.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Transforms.h"
#include "progression/maps/GroundRay.h"

namespace progression::maps {

using engine::input::Input;

namespace {
bool Free(glm::vec2 limit) { return limit.x * limit.x + limit.y * limit.y < 1e-10f; }
float Clamp(float v, glm::vec2 limit) { return v < limit.x ? limit.x : (v > limit.y ? limit.y : v); }
}  // namespace

glm::vec3 CameraDrag::GetWorldPositionOnPlane(glm::vec2 screen) const {
  const auto* cam = camera.Get();
  // Without a camera the rig's own position stands in, so a drag then yields no movement of its
  // own.
  if (!cam) return transform().Position();
  const GroundRay ray = GroundRay::Through(*cam, screen, Input::Get().ScreenSize());
  const auto t = ray.Meet(floorY);
  return t ? ray.At(*t) : ray.origin;
}

void CameraDrag::MoveTo(glm::vec3 position, float seconds) {
  engine::tween::Move(transform(), position, seconds);
}

glm::vec3 CameraDrag::Clamped(glm::vec3 p) const {
  if (!Free(limitX)) p.x = Clamp(p.x, limitX);
  if (!Free(limitZ)) p.z = Clamp(p.z, limitZ);
  return p;
}

void CameraDrag::Update(float dt) {
  clock_ += dt;
  const Input& in = Input::Get();
  // A press on the interface (a button, the orbit's pad) is no pan.
  if (in.PressedThisFrame() && !in.overInterface) {
    isDragging = true;
    dragOrigin_ = GetWorldPositionOnPlane(in.PressPosition());
    positionSamples_.clear();
    timeSamples_.clear();
    velocity = {0, 0, 0};
  }
  if (in.Held() && isDragging) Drag();
  if (!in.Held()) isDragging = false;
  if (!isDragging && inertial) Glide(dt);
  transform().SetPosition(Clamped(transform().Position()));
}

void CameraDrag::Drag() {
  const glm::vec3 w = GetWorldPositionOnPlane(Input::Get().Position());
  // The grab point stays fixed because the camera moves with the rig. If it was x = 3 and the
  // finger now meets x = 5, the rig moves by -2 and the same pixel meets 3 again.
  const glm::vec3 move(dragX ? dragOrigin_.x - w.x : 0, 0, dragZ ? dragOrigin_.z - w.z : 0);
  const glm::vec3 position = transform().Position() + move;
  transform().SetPosition(position);
  if (!inertial) return;
  positionSamples_.push_back(position);
  timeSamples_.push_back(clock_);
  while (static_cast<int>(positionSamples_.size()) > velocitySamples) {
    positionSamples_.pop_front();
    timeSamples_.pop_front();
  }
  // Velocity is averaged over the kept samples: 0.2 units over 4 frames of 1/60 s gives 3 units a
  // second.
  const float span = timeSamples_.back() - timeSamples_.front();
  if (positionSamples_.size() < 2 || span <= 0) return;
  const glm::vec3 d = position - positionSamples_.front();
  velocity = {dragX ? d.x / span : 0, 0, dragZ ? d.z / span : 0};
}

void CameraDrag::Glide(float dt) {
  if (glm::length(velocity) <= minVelocity) return;
  transform().SetPosition(transform().Position() + velocity * dt);
  // Raising the decay to dt * 60 makes it independent of frame rate: one 1/30 s frame applies
  // 0.95² = 0.9025, the same as two frames of 1/60 s.
  velocity *= std::pow(inertiaDecay, dt * 60);
}

}  // namespace progression::maps
