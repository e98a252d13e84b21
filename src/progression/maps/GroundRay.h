#pragma once
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine::render {
class Camera;
}

namespace progression::maps {

// A camera's ray through a screen point, and where it meets a horizontal plane.
struct GroundRay {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};  // unit length

  // Through window pixels from the top left of a screen of `screenPx`.
  static GroundRay Through(const engine::render::Camera& camera, glm::vec2 pixel, glm::vec2 screenPx);
  // The ray parameter at the plane y = height; none when the ray runs parallel to it (within
  // max(1e-6 × |denominator|, 8 × the smallest float)). Negative: behind the origin.
  std::optional<float> Meet(float height) const;
  glm::vec3 At(float t) const { return origin + direction * t; }
  // The meeting point in front of the origin, if any.
  std::optional<glm::vec3> HitInFront(float height) const;
};

}  // namespace progression::maps
