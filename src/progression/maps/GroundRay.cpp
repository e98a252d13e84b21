/*
 * Builds a ray from a screen pixel and intersects it with horizontal planes. Through gives a unit
 * direction, so the parameter from Meet is a distance in world units, and HitInFront filters that
 * result.
 */
#include "progression/maps/GroundRay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"

namespace progression::maps {

GroundRay GroundRay::Through(const engine::render::Camera& camera, glm::vec2 pixel, glm::vec2 screenPx) {
  const glm::ivec2 size(screenPx);
  // Two points one unit of depth apart give the direction. Their distance, times nearClip, is also
  // the way back along the slanted ray from the near plane to the eye.
  const glm::vec3 near = camera.ScreenToWorld(pixel, camera.nearClip, size);
  const glm::vec3 far = camera.ScreenToWorld(pixel, camera.nearClip + 1, size);
  GroundRay ray;
  ray.direction = glm::normalize(far - near);
  // A perspective ray starts at the eye, an orthographic one on the near plane.
  ray.origin =
      near - ray.direction * (camera.orthographic ? 0.0f : glm::length(far - near) * camera.nearClip);
  return ray;
}

std::optional<float> GroundRay::Meet(float height) const {
  const float denominator = direction.y;
  const float tolerance = std::max(1e-6f * std::abs(denominator), 8 * std::numeric_limits<float>::min());
  if (std::abs(denominator) < tolerance || denominator == 0) return std::nullopt;
  // From height 15 with direction.y = -0.6, the plane y = 0 is met at t = 25.
  return (height - origin.y) / denominator;
}

std::optional<glm::vec3> GroundRay::HitInFront(float height) const {
  const auto t = Meet(height);
  if (!t || *t < 0) return std::nullopt;
  return At(*t);
}

}  // namespace progression::maps
