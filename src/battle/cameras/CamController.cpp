/*
 * Frames the fight from a rig that carries the camera as its child. Init and the Add and Remove
 * methods edit the target list, and LateUpdate reads it each frame to ease the field of view, the
 * rig's x and the rotations. OnFightFinishDefault changes only settings and flags and starts timed
 * moves; the orbit itself then runs in LateUpdate.
 */
#include "battle/cameras/CamController.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "battle/cameras/CameraUtilities.h"
#include "engine/base/Maths.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"

namespace battle::cameras {

namespace tw = engine::tween;
using engine::scene::Object;

float CamController::FrameFOV(float m, float pad, float d, float aspect) {
  // h is the full horizontal angle, turned into a vertical one through the aspect. With m 29, pad
  // 1, d 60 and aspect 0.5, the half-angle's tangent is 30 / 60 / 0.5 = 1, which gives 90 degrees.
  const float h = 2 * std::atan2(m + pad, d);
  return glm::degrees(2 * std::atan(std::tan(h / 2) / aspect));
}

void CamController::Start() {
  if (!camera)
    if (auto* found = object().GetInChildren<engine::render::Camera>(true)) camera = found;
}

void CamController::Init(Object& playerSeat, Object* enemySeat) {
  targets.emplace_back(&playerSeat);
  if (enemySeat) targets.emplace_back(enemySeat);
  enemySeat_ = enemySeat;
  OnFightStartDefault();
}

void CamController::OnFightStartDefault() {
  if (!camera) return;
  tw::MoveLocal(camera->transform(), startPos, kMoveSeconds);
  // With lookAtCenter on, LateUpdate turns the camera every frame and would work against this
  // tween.
  if (!lookAtCenter)
    tw::Rotate(camera->transform(), glm::quat(glm::radians(glm::vec3(15, 0, 0))), kMoveSeconds);
}

void CamController::OnFightFinishDefault(bool win) {
  if (enemySeat_) RemoveTarget(*enemySeat_);
  lookAtCenter = true;
  if (camera) tw::MoveLocal(camera->transform(), finishPos, kMoveSeconds);
  isRotating = true;
  rotateRight = win;
  padding = 4;
  minFOV = 20;
  // The call comes two seconds later, when the controller may be gone; the reference then tests
  // false.
  engine::scene::Ref<CamController> self(this);
  tw::Tweens::Of(scene()).DelayedCall(
      *this, kMoveSeconds,
      [self] {
        if (self) self->lookAtCenter = false;
      },
      true);
}

void CamController::AddTarget(Object& target) {
  // A target listed twice would weigh double in the mean x and the centre.
  for (auto& t : targets)
    if (t.Get() == &target) return;
  targets.emplace_back(&target);
}

void CamController::RemoveTarget(Object& target) {
  std::erase_if(targets, [&](const Target& t) { return t.Get() == &target; });
}

void CamController::AddWalls(Object& left, Object& right) {
  leftWall_ = left;
  rightWall_ = right;
  targets.emplace_back(&left);
  targets.emplace_back(&right);
}

void CamController::RemoveWalls() {
  if (leftWall_) RemoveTarget(*leftWall_);
  if (rightWall_) RemoveTarget(*rightWall_);
}

void CamController::LateUpdate(float dt) {
  // Dead references go first, because the loops below use each target untested and divide by their
  // number.
  std::erase_if(targets, [](const Target& t) { return !t; });
  if (targets.empty() || !camera) return;
  engine::scene::Transform& cam = camera->transform();
  float m = 0, meanX = 0;
  for (auto& t : targets) {
    const glm::vec3 p = t->transform.Position();
    // Measures sideways from the view's axis, so the farthest target on either side sets the
    // width.
    m = std::max(m, std::abs(glm::dot(p - cam.Position(), cam.Right())));
    meanX += p.x;
  }
  meanX /= static_cast<float>(targets.size());
  const float d = glm::length(cam.localPosition);
  targetFOV = std::clamp(FrameFOV(m, padding, d, ScreenAspect()), minFOV, maxFOV);
  // Covers a share of the gap: dt 0.02 at speed 5 moves a tenth of the way, from 60 to 61 when 70
  // is wanted. The clamp stops a long frame from overshooting.
  camera->fieldOfView += (targetFOV - camera->fieldOfView) * std::clamp(dt * fovSpeed, 0.0f, 1.0f);
  if (followCenter) {
    targetXPosition = meanX;
    glm::vec3 p = transform().localPosition;
    p.x += (targetXPosition - p.x) * std::clamp(dt * xMoveSpeed, 0.0f, 1.0f);
    transform().localPosition = p;
  }
  if (lookAtCenter) LookAtCenter(dt);
  if (isRotating) {
    // Slows as the angle grows: 30 degrees per second at 0, 15 at 22.5, nearing 0 at 45.
    const float step = (1 - std::abs(rotationAngle) / kMaxAngle) * kRotationSpeed * dt;
    rotationAngle += rotateRight ? step : -step;
    // Keeps the rig's pitch but sets its yaw outright, so the orbit overrides the yaw LookAtCenter
    // has just given it.
    const float pitch = glm::degrees(glm::eulerAngles(transform().localRotation).x);
    transform().localRotation = glm::quat(glm::radians(glm::vec3(pitch, rotationAngle, 0)));
  }
}

// Relies on LateUpdate having returned already when there are no targets or no camera.
void CamController::LookAtCenter(float dt) {
  glm::vec3 c(0);
  for (auto& t : targets) c += t->transform.Position();
  c /= static_cast<float>(targets.size());
  if (centerAlwaysOnFloor) c.y = 0;
  targetCenterPoint = c;
  engine::scene::Transform& cam = camera->transform();
  const float k = std::clamp(camRotationSpeed * dt, 0.0f, 1.0f);
  cam.SetRotation(
      glm::normalize(glm::slerp(cam.Rotation(), engine::base::LookRotation(c - cam.Position()), k)));
  if (!rotateAroundCenter) return;
  const glm::vec3 rig = transform().Position();
  // Height is left out so that the rig turns without pitching; a near-zero vector has no direction
  // and is skipped below.
  const glm::vec3 flat{c.x - rig.x, 0, c.z - rig.z};
  if (glm::length(flat) > 1e-4f)
    transform().SetRotation(
        glm::normalize(glm::slerp(transform().Rotation(), engine::base::LookRotation(flat), k)));
  // Pulls the rig back toward no rotation at half the rate, so it comes to rest between straight
  // ahead and facing the centre.
  transform().SetRotation(glm::normalize(glm::slerp(transform().Rotation(), glm::quat(1, 0, 0, 0),
                                                    std::clamp(camRotationSpeed * 0.5f * dt, 0.0f, 1.0f))));
}

}  // namespace battle::cameras
