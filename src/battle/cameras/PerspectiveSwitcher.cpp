/*
 * Holds an orthographic and a perspective matrix for the screen's aspect and decides which one the
 * camera shows. While orthoOn is set, Update forces the orthographic one; EnableSwitch flips the
 * flag and hands the change to the MatrixBlender on the same object, then gives the camera back
 * its own projection.
 */
#include "battle/cameras/PerspectiveSwitcher.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "battle/cameras/CameraUtilities.h"
#include "battle/cameras/MatrixBlender.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

namespace battle::cameras {

namespace {

bool Approximately(float a, float b) {
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
  // The tolerance grows with the values, and its tiny floor lets two zeros count as equal.
  return std::fabs(b - a) < tolerance;
}

}  // namespace

void PerspectiveSwitcher::Build(float newAspect) {
  aspect = newAspect;
  // The size is half the height, so 50 at aspect 0.5625 gives a half width of 28.125.
  const float w = orthographicSize * aspect;
  ortho = glm::ortho(-w, w, -orthographicSize, orthographicSize, nearClip, farClip);
  perspective = glm::perspective(glm::radians(fov), aspect, nearClip, farClip);
}

void PerspectiveSwitcher::Start() {
  Build(ScreenAspect());
  if (auto* cam = object().Get<engine::render::Camera>()) cam->SetProjectionMatrix(ortho);
  orthoOn = true;
}

void PerspectiveSwitcher::Update(float /*dt*/) {
  const float now = ScreenAspect();
  if (!Approximately(now, aspect)) Build(now);
  // Past this point a running blend is stopped, so the flag must be false before a blend to
  // perspective starts.
  if (!orthoOn) return;
  if (auto* blender = object().Get<MatrixBlender>()) blender->StopAllBlends();
  if (auto* cam = object().Get<engine::render::Camera>()) cam->SetProjectionMatrix(ortho);
}

void PerspectiveSwitcher::EnableSwitch() {
  auto* blender = object().Get<MatrixBlender>();
  orthoOn = !orthoOn;
  if (orthoOn) {
    if (blender) blender->BlendToMatrix(ortho, kToOrthoSeconds);
    return;
  }
  if (blender) blender->BlendToMatrix(perspective, kToPerspectiveSeconds);
  // In real time: the camera ends on its own perspective even while the game is paused.
  engine::tween::Tweens::Of(scene()).DelayedCall(
      *this, kToPerspectiveSeconds,
      [this] {
        // The blend runs on game time and may be unfinished after a pause; left running, it would
        // write over the projection reset below.
        if (auto* b = object().Get<MatrixBlender>()) b->StopAllBlends();
        auto* cam = object().Get<engine::render::Camera>();
        if (!cam) return;
        cam->ResetProjectionMatrix();
        cam->orthographic = false;
        // The same planes and angle as the default perspective matrix, so the handover from the
        // blend does not show.
        cam->nearClip = 0.3f;
        cam->farClip = 1000;
        cam->fieldOfView = 60;
      },
      true);
}

}  // namespace battle::cameras
