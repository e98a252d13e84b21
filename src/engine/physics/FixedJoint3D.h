#pragma once
#include "engine/physics/Joint3D.h"

namespace engine::physics {

// Holds two bodies in the pose they have when the joint is made (a ragdoll's spine to the point it
// hangs from).
class FixedJoint3D : public scene::Comp<FixedJoint3D, Joint3D> {
 public:
  using Comp::Comp;

  template <class V>
  void Describe(V& v) {
    v("connectedBody", connectedBody);
  }

 protected:
  std::unique_ptr<btTypedConstraint> Make(btRigidBody& a, btRigidBody& b) const override;
};

}  // namespace engine::physics
