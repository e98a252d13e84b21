/*
 * Turns the wheel or a two-finger pinch into a step of the camera along its view, then shifts the
 * rig so that the ground under the screen point stays put. Update gathers the input, and Zoom does
 * both moves within the same call.
 */
#include "progression/maps/CameraZoom.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "progression/maps/GroundRay.h"

namespace progression::maps {

using engine::input::Input;
using engine::render::Camera;

Camera* CameraZoom::FindCamera() const { return object().GetInChildren<Camera>(true); }

Camera* Zoomable::FindCamera() const { return object().GetInChildren<Camera>(false); }

void CameraZoom::Start() {
  if (!targetCamera)
    if (Camera* found = FindCamera()) targetCamera = engine::scene::Ref<Camera>(found);
}

void CameraZoom::Update(float dt) {
  const Input& in = Input::Get();
  float amount = 0;
  glm::vec2 point{0};
  if (in.WheelDelta() != 0) {
    amount = in.WheelDelta();
    point = in.Position();
  }
  // A pinch replaces any wheel input of the same frame. Fingers 100 pixels further apart than
  // before give an amount of 1.
  const auto& touches = in.Touches();
  if (touches.size() == 2) {
    const glm::vec2 a = touches[0].position, b = touches[1].position;
    const float before = glm::distance(a - touches[0].delta, b - touches[1].delta);
    amount = (glm::distance(a, b) - before) * 0.01f;
    point = (a + b) * 0.5f;
  }
  if (std::abs(amount) > 1e-4f) Zoom(amount, point, dt);
}

void CameraZoom::Zoom(float amount, glm::vec2 screen, float dt) {
  Camera* camera = targetCamera.Get();
  if (!camera) return;
  const glm::vec2 size = Input::Get().ScreenSize();
  const auto anchor = GroundRay::Through(*camera, screen, size).HitInFront(0);
  // With no ground in front of the camera at that point there is nothing to hold on to, so no zoom
  // happens.
  if (!anchor) return;
  auto& eye = camera->object().transform;
  const float d = glm::distance(transform().Position(), eye.Position());
  // The step grows with the distance: dt 0.02, amount 1, distance 10 and speed 5 move the camera
  // by 1 unit.
  const float step = dt * amount * d * zoomSpeed;
  const glm::vec3 candidate = eye.Position() + eye.Forward() * step;
  const float after = glm::distance(candidate, transform().Position());
  // A step that would leave the range is dropped whole, not shortened to the limit.
  if (after < minDistance || after > maxDistance) return;
  eye.SetPosition(candidate);
  const auto moved = GroundRay::Through(*camera, screen, size).HitInFront(0);
  if (moved) transform().SetPosition(transform().Position() + (*anchor - *moved));
}

}  // namespace progression::maps
