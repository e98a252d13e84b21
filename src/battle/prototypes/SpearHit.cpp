/*
 * Filters contacts by the other object's tag, and stays silent when no effect is set.
 */
#include "battle/prototypes/SpearHit.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"

namespace battle::prototypes {

void SpearHit::OnContactEnter2D(const engine::physics::Contact2D& contact) {
  if (contact.other && contact.other->object().tag == "EnemyPoint" && hit) hit->Play();
}

}  // namespace battle::prototypes
