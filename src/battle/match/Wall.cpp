/*
 * Kills the first rider that touches the wall and breaks cart pieces met until then. Update keeps
 * the wall's body awake so that contacts keep coming, and isTouched shuts the contact handler
 * until ResetState clears it.
 */
#include "battle/match/Wall.h"

#include <algorithm>
#include <array>

#include "battle/carts/CartLayers.h"
#include "battle/carts/Piece.h"
#include "battle/carts/Rider.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"

namespace battle::match {

namespace {

using carts::CartLayers;

constexpr std::array kCartLayers{CartLayers::kPlayer, CartLayers::kPlayerWheel, CartLayers::kPlayerWeapon,
                                 CartLayers::kEnemy,  CartLayers::kEnemyWheel,  CartLayers::kEnemyWeapon};

engine::scene::Object* OtherObject(const engine::physics::Contact2D& contact) {
  // A body's object wins over the collider's, and the rider, layer and piece tests all look at
  // that one object.
  if (auto* body = contact.otherBody.Get()) return &body->object();
  if (auto* collider = contact.other.Get()) return &collider->object();
  return nullptr;
}

}  // namespace

void Wall::Update(float /*dt*/) {
  if (auto* body = object().Get<engine::physics::Body2D>()) body->WakeUp();
}

void Wall::OnContactEnter2D(const engine::physics::Contact2D& contact) {
  if (isTouched) return;
  engine::scene::Object* other = OtherObject(contact);
  if (!other) return;
  if (auto* rider = other->Get<carts::Rider>()) {
    // Set before the rider dies, so contacts raised by the death are already ignored. The method
    // still runs on: a rider object on a cart layer that also has a Piece takes the deadly hit
    // too.
    isTouched = true;
    rider->DiyByWall();
  }
  if (std::find(kCartLayers.begin(), kCartLayers.end(), other->layer) == kCartLayers.end()) return;
  if (auto* piece = other->Get<carts::Piece>()) piece->DeadlyHit();
}

}  // namespace battle::match
