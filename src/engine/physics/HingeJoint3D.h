#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Joint3D.h"

namespace engine::physics {

// Turns about one axis only, between `lower` and `upper` from the pose it was made in (a knee, a hip
// swinging forth and back). Anchor and axis are in the own object's local frame, read when the joint is made.
class HingeJoint3D : public scene::Comp<HingeJoint3D, Joint3D> {
 public:
  using Comp::Comp;

  glm::vec3 anchor{0};
  glm::vec3 axis{1, 0, 0};
  float lower = -60;  // degrees
  float upper = 60;   // degrees

  template <class V>
  void Describe(V& v) {
    v("connectedBody", connectedBody);
    v("anchor", anchor);
    v("axis", axis);
    v("lower", lower);
    v("upper", upper);
  }

  float Angle() const;  // degrees from the pose it was made in; 0 while not connected

 protected:
  std::unique_ptr<btTypedConstraint> Make(btRigidBody& a, btRigidBody& b) const override;
};

}  // namespace engine::physics
