/*
 * Builds a Bullet cone-twist constraint whose two frames coincide in the current pose, so swing
 * and twist are measured from there.
 */
#include "engine/physics/ConeTwistJoint3D.h"

#include <glm/gtc/constants.hpp>

#include <btBulletDynamicsCommon.h>

namespace engine::physics {

std::unique_ptr<btTypedConstraint> ConeTwistJoint3D::Make(btRigidBody& a, btRigidBody& b) const {
  const btTransform inA = FrameInA(anchor, axis, true);
  auto joint = std::make_unique<btConeTwistConstraint>(a, b, inA, FrameInB(a, b, inA));
  const float s = glm::radians(swing), t = glm::radians(twist);
  // Equal swing limits make the cone round.
  joint->setLimit(s, s, t);
  return joint;
}

}  // namespace engine::physics
