#include "engine/physics/FixedJoint3D.h"

#include <btBulletDynamicsCommon.h>

namespace engine::physics {

std::unique_ptr<btTypedConstraint> FixedJoint3D::Make(btRigidBody& a, btRigidBody& b) const {
  // The joint frame sits at a's origin; b keeps the relative pose it has now.
  const btTransform inA = btTransform::getIdentity();
  const btTransform inB = b.getWorldTransform().inverse() * a.getWorldTransform();
  return std::make_unique<btFixedConstraint>(a, b, inA, inB);
}

}  // namespace engine::physics
