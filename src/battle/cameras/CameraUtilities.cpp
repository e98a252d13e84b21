/*
 * Gives the fight's cameras a shared screen aspect and a handful of independent components that
 * act on a camera or follow it. The components hold no state in common; most reach the camera
 * afresh through Camera::Main() or their own object and do nothing when there is none.
 */
#include "battle/cameras/CameraUtilities.h"

#include <glm/gtc/quaternion.hpp>
#include "core/config/FeatureManager.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"

namespace battle::cameras {

float ScreenAspect() {
  const glm::vec2 size = engine::input::Input::Get().ScreenSize();
  // A screen without height yields 0.5625, the aspect at which CameraFitter::Fit returns the field
  // of view unchanged, so there is no division by zero.
  return size.y > 0 ? size.x / size.y : 0.5625f;
}

void CameraFitter::Start() {
  // Multiplies the value in place, so it must run once per camera. At aspect 0.45 a field of view
  // of 60 becomes 60 × 0.5625 ÷ 0.45 = 75.
  if (auto* cam = engine::render::Camera::Main()) cam->fieldOfView = Fit(cam->fieldOfView, ScreenAspect());
}

void VictoryScreenCameraFollow::LateUpdate(float /*dt*/) {
  if (auto* cam = engine::render::Camera::Main())
    transform().SetPosition(cam->transform().Position() + offset);
}

void SingleFrameRenderer::OnEnable() {
  hasRendered = false;
  if (auto* cam = object().Get<engine::render::Camera>()) cam->SetEnabled(true);
  StartRoutine(DisableAfterFrame());
}

engine::scene::Routine SingleFrameRenderer::DisableAfterFrame() {
  // Drawing follows the frame's updates, so the camera draws this frame and is off by the next.
  co_await engine::scene::NextFrame{};
  // Looked up again after the wait, because the camera may have been removed meanwhile.
  if (auto* cam = object().Get<engine::render::Camera>()) cam->SetEnabled(false);
}

void CamShakeTest::Update(float /*dt*/) {
  if (!engine::input::Input::Get().KeyDown("space")) return;
  const auto* config = core::config::FeatureManager::Config();
  if (!config || !static_cast<bool>(config->cameraShake)) return;
  auto* cam = engine::render::Camera::Main();
  if (!cam) return;
  engine::tween::ShakePosition(cam->transform(), shakeDuration, {shakeStrength, 0, 0},
                               {.vibrato = vibratoShakes, .randomness = randomness, .fadeOut = fadeOut});
  engine::base::Log::Info("Camera shaken with strength: {}", shakeStrength);
}

void EnableDepthCamera::Start() {
  if (auto* cam = object().Get<engine::render::Camera>()) cam->depthTexture = true;
}

void CameraSwap::Start() {
  // Differs from the pose in Update only in x, so the landscape slides in purely sideways from 150
  // to 0.
  if (landscape) landscape->transform.SetPosition({150, -5, 26});
}

void CameraSwap::Update(float /*dt*/) {
  auto& input = engine::input::Input::Get();
  if (input.KeyDown("space")) {
    engine::tween::Move(transform(), {0, 8.17f, -23}, 1);
    engine::tween::Rotate(transform(), glm::quat(glm::radians(glm::vec3(15, 0, 0))), 1);
    if (bg) engine::tween::Move(bg->transform, {0, 30, 0}, 0.7f);
    if (landscape) engine::tween::Move(landscape->transform, {0, -5, 26}, 0.5f);
    if (auto* cam = engine::render::Camera::Main()) {
      // The tween runs for a second and may outlive the camera, so its callbacks hold a Ref and
      // test it.
      const engine::scene::Ref<engine::render::Camera> c(cam);
      engine::tween::Tweens::Of(scene())
          .To<float>([c] { return c ? c->fieldOfView : 60.0f; },
                     [c](float v) {
                       if (c) c->fieldOfView = v;
                     },
                     70.0f, 1)
          .SetTarget(*cam);
    }
  }
  // The win camera's position is read at the key press; the rotation stays as it is.
  if (input.KeyDown("up") && winCam) engine::tween::Move(transform(), winCam->transform.Position(), 1);
}

}  // namespace battle::cameras
