#pragma once
#include <glm/vec3.hpp>

#include <glm/vec4.hpp>

namespace battle::prototypes {

// What a scene editor draws its markers with; the game never draws them.
class Gizmos {
 public:
  virtual ~Gizmos() = default;
  virtual void SolidSphere(glm::vec3 center, float radius, glm::vec4 color) = 0;
};

}  // namespace battle::prototypes
