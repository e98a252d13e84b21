/*
 * Marks the object's world position with one sphere of its own radius and colour.
 */
#include "battle/prototypes/GizmoForPath.h"

#include "engine/scene/Transform.h"

namespace battle::prototypes {

void GizmoForPath::OnDrawGizmos(Gizmos& gizmos) const {
  gizmos.SolidSphere(transform().Position(), sphereRadius, color);
}

}  // namespace battle::prototypes
