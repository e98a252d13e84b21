/*
 * Solid contacts and triggers lead to one path, where the first hit on an enemy layer stops the
 * harpoon and parents it to the struck object.
 */
#include "battle/weapons/HarpoonSticking.h"

#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"

namespace battle::weapons {

void HarpoonSticking::OnContactEnter2D(const engine::physics::Contact2D& contact) {
  if (auto* other = contact.other.Get()) OnTriggerEnter2D(*other);
}

void HarpoonSticking::OnTriggerEnter2D(engine::physics::Collider2D& other) {
  // A mask of 8 accepts layer 3 only, as 1u << 3 is 8.
  if (hasStuck || !(enemyLayer & (1u << other.object().layer))) return;
  Stick(other.object());
}

void HarpoonSticking::Stick(engine::scene::Object& target) {
  hasStuck = true;
  if (auto* body = object().Get<engine::physics::Body2D>()) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    body->SetSimulated(false);
  }
  object().SetParent(&target, true);
}

}  // namespace battle::weapons
