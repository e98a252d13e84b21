#include "battle/cameras/CameraUtilities.h"

#include "core/config/FeatureManager.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/tween/Transforms.h"

namespace battle::cameras {

float ScreenAspect() {
  const glm::vec2 size = engine::input::Input::Get().ScreenSize();
  return size.y > 0 ? size.x / size.y : 0.5625f;
}

void CameraFitter::Start() {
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

}  // namespace battle::cameras
