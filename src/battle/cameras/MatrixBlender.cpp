/*
 * Runs a projection blend as a routine: BlendToMatrix reads the camera's present matrix and Run
 * writes a mix each frame until the time is up. routine_ is nonzero while a blend is under way,
 * which is what IsBlending reports.
 */
#include "battle/cameras/MatrixBlender.h"

#include <algorithm>

#include "battle/cameras/CameraUtilities.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace battle::cameras {

glm::mat4 MatrixBlender::Blend(const glm::mat4& from, const glm::mat4& to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  glm::mat4 out;
  for (int c = 0; c < 4; ++c) out[c] = from[c] + (to[c] - from[c]) * t;
  return out;
}

void MatrixBlender::StopAllBlends() {
  // The camera keeps the projection reached so far, so a following blend continues from there
  // without a jump.
  StopAllRoutines();
  routine_ = 0;
}

void MatrixBlender::BlendToMatrix(const glm::mat4& target, float seconds) {
  StopAllBlends();
  auto* cam = object().Get<engine::render::Camera>();
  if (!cam) return;
  routine_ = StartRoutine(Run(cam->ProjectionMatrix(ScreenAspect()), target, seconds));
}

engine::scene::Routine MatrixBlender::Run(glm::mat4 from, glm::mat4 to, float seconds) {
  const double start = engine::time::Frame().time;
  auto* cam = object().Get<engine::render::Camera>();
  for (;;) {
    const float elapsed = static_cast<float>(engine::time::Frame().time - start);
    // Tested before the division, so a duration of 0 goes straight to the target.
    if (elapsed >= seconds) break;
    if (cam) cam->SetProjectionMatrix(Blend(from, to, elapsed / seconds));
    co_await engine::scene::NextFrame{};
    cam = object().Get<engine::render::Camera>();
  }
  // Writes the target itself, since the last mix falls short of it.
  if (cam) cam->SetProjectionMatrix(to);
  routine_ = 0;
}

}  // namespace battle::cameras
