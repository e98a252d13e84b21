#pragma once
#include "battle/prototypes/Gizmos.h"
#include "engine/scene/Component.h"

namespace battle::prototypes {

// A point of a laid-out path, marked in the editor by a solid sphere.
class GizmoForPath : public engine::scene::Comp<GizmoForPath> {
 public:
  glm::vec4 color{1, 1, 1, 1};
  float sphereRadius = 0.5f;  // world units

  void OnDrawGizmos(Gizmos& gizmos) const;
};

}  // namespace battle::prototypes
