#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace battle::cameras {

// Blends its object's camera projection entry by entry toward a target matrix, on game time (it stands
// still at a time scale of 0), and ends on the target exactly.
class MatrixBlender : public engine::scene::Comp<MatrixBlender> {
 public:
  // Stops any running blend and starts one from the camera's current projection.
  void BlendToMatrix(const glm::mat4& target, float seconds);
  void StopAllBlends();
  bool IsBlending() const { return routine_ != 0; }

  static glm::mat4 Blend(const glm::mat4& from, const glm::mat4& to, float t);

 private:
  engine::scene::Routine Run(glm::mat4 from, glm::mat4 to, float seconds);
  uint64_t routine_ = 0;
};

}  // namespace battle::cameras
