/*
 * Builds a Bullet hinge with the axis on the frame's z, and reads its angle back in degrees.
 */
#include "engine/physics/HingeJoint3D.h"

#include <glm/gtc/constants.hpp>

#include <btBulletDynamicsCommon.h>

namespace engine::physics {

std::unique_ptr<btTypedConstraint> HingeJoint3D::Make(btRigidBody& a, btRigidBody& b) const {
  const btTransform inA = FrameInA(anchor, axis, false);
  // Both frames coincide now, so the angle starts at 0 and the limits count from this pose.
  auto joint = std::make_unique<btHingeConstraint>(a, b, inA, FrameInB(a, b, inA));
  joint->setLimit(glm::radians(lower), glm::radians(upper));
  return joint;
}

float HingeJoint3D::Angle() const {
  auto* hinge = static_cast<btHingeConstraint*>(Native());
  return hinge ? glm::degrees(hinge->getHingeAngle()) : 0;
}

}  // namespace engine::physics
