#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace engine::render {

// A thick line through a list of points, with round caps and joins, facing the camera. Points are in
// world space unless worldSpace is off, then in the object's space.
class LineRenderer : public scene::Comp<LineRenderer> {
 public:
  float width = 0.5f;  // world units
  glm::vec4 color{0.118f, 0.533f, 0.969f, 1};
  bool worldSpace = true;

  void SetPositions(std::vector<glm::vec3> points) { points_ = std::move(points); }
  void SetPosition(size_t index, glm::vec3 point) {
    if (index < points_.size()) points_[index] = point;
  }
  // Grows with copies of the last point (or the origin), or drops points from the end.
  void SetPositionCount(size_t count) {
    points_.resize(count, points_.empty() ? glm::vec3(0) : points_.back());
  }
  void AddPosition(glm::vec3 point) { points_.push_back(point); }
  size_t PositionCount() const { return points_.size(); }
  glm::vec3 Position(size_t index) const { return points_.at(index); }
  const std::vector<glm::vec3>& Positions() const { return points_; }

 private:
  std::vector<glm::vec3> points_;
};

}  // namespace engine::render
