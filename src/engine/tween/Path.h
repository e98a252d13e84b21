#pragma once
#include <glm/vec2.hpp>
#include <vector>

namespace engine::tween {

// A Catmull-Rom curve through its points (the ends doubled), walked at an even speed: each span between
// two points is measured at `resolution` samples, and a fraction of the whole length maps to the point
// that far along it. Made once per flight; At is cheap.
class CatmullRomPath {
 public:
  explicit CatmullRomPath(std::vector<glm::vec2> points, int resolution = 10);

  // The point at fraction t of the length, t clamped to [0, 1]: the first point at 0, the last at 1.
  glm::vec2 At(float t) const;
  float Length() const { return samples_.empty() ? 0 : samples_.back().distance; }

  // On span i (from point i to point i + 1) at u in [0, 1].
  glm::vec2 OnSpan(size_t span, float u) const;

 private:
  struct Sample {
    glm::vec2 point;
    float distance;  // along the curve from the first point
  };
  std::vector<glm::vec2> points_;
  std::vector<Sample> samples_;
};

}  // namespace engine::tween
