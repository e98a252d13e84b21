#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Joint3D.h"

namespace engine::physics {

// A ball joint whose twist axis may lean by at most `swing` from where it was when the joint was made and
// twist about itself by at most `twist` either way (a shoulder, a neck). Anchor and axis are in the own
// object's local frame, read when the joint is made.
class ConeTwistJoint3D : public scene::Comp<ConeTwistJoint3D, Joint3D> {
 public:
  using Comp::Comp;

  glm::vec3 anchor{0};
  glm::vec3 axis{0, 1, 0};
  float swing = 45;  // degrees
  float twist = 20;  // degrees

  template <class V>
  void Describe(V& v) {
    v("connectedBody", connectedBody);
    v("anchor", anchor);
    v("axis", axis);
    v("swing", swing);
    v("twist", twist);
  }

 protected:
  std::unique_ptr<btTypedConstraint> Make(btRigidBody& a, btRigidBody& b) const override;
};

}  // namespace engine::physics
