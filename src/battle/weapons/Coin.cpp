/*
 * Throws a coin, lets it fall under physics, then flies it to the player's seat and pays on
 * arrival. Contact and the delayed call both end in PickUp, where pickedUp_ lets the first one
 * through. From then on a tween moves the coin instead of the body.
 */
#include "battle/weapons/Coin.h"

#include <glm/gtc/quaternion.hpp>
#include "battle/carts/Cart.h"
#include "battle/carts/CartLayers.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Flags.h"
#include "battle/carts/Piece.h"
#include "core/services/Taptic.h"

#include "engine/base/Random.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Transforms.h"
#include "engine/tween/Tweens.h"

namespace battle::weapons {

namespace {

using engine::scene::Object;
constexpr float kRadius = 0.35f;  // world units

void CoinLook(Object& coin) {
  auto mesh = engine::render::Mesh::Shared(
      "arena coin", [] { return engine::render::MeshBuilder::Cylinder(kRadius, 0.12f, 14); });
  Object& look = coin.CreateChild("Look");
  // The turn is made on a child, so the coin's own transform and its circle collider stay
  // unrotated.
  look.transform.localRotation = glm::quat(glm::radians(glm::vec3(90, 0, 0)));
  look.Add<engine::render::MeshRenderer>(mesh,
                                         engine::render::Material{.color = engine::render::Rgb(0xFFC425)});
}

}  // namespace

Coin& Coin::Throw(engine::scene::Scene& scene, glm::vec3 at) {
  Object& o = scene.Create("Coin");
  o.layer = carts::CartLayers::kCoin;
  o.transform.SetPosition(at);
  auto& body = o.Add<engine::physics::Body2D>(engine::physics::BodyDef2D{.mass = 0.05f});
  o.Add<engine::physics::Collider2D>(
      engine::physics::ColliderDef2D{.shape = engine::physics::Shape2D::circle, .radius = kRadius});
  CoinLook(o);
  auto& coin = o.Add<Coin>();
  // At mass 0.05 the upward impulse of 1 gives a starting speed of 20, and the sideways speed lies
  // between -10 and 10.
  body.AddImpulse({0.5f * engine::base::Random::Cosmetic().Range(-1.0f, 1.0f), 1});
  // The delayed call holds a reference it can test, since the coin may be gone by then.
  engine::scene::Ref<Coin> self(coin);
  engine::tween::Tweens::Of(scene).DelayedCall(
      coin, kPickUpDelay,
      [self] {
        if (self) self->PickUp();
      },
      true);
  return coin;
}

void Coin::OnContactEnter2D(const engine::physics::Contact2D& contact) {
  const Object* other = contact.other ? &contact.other->object() : nullptr;
  if (other && (other->layer == kPlayerWheelLayer || other->layer == kCollectorLayer)) PickUp();
}

void Coin::PickUp() {
  if (pickedUp_) return;
  auto& fight = carts::FightContext::Of(scene());
  pickedUp_ = true;
  // Without colliders the coin meets nothing on its way to the seat.
  for (auto* c : object().GetAll<engine::physics::Collider2D>()) c->Destroy();
  const carts::Cart* player = fight.player.Get();
  // The target is read once, so the coin does not follow a seat that moves during the flight. With
  // no player or seat it stays in place and still pays after half a second.
  const glm::vec3 to = player && player->seat ? player->seat->transform().Position() : transform().Position();
  // A simulated body would pull against the tween.
  if (auto* body = object().Get<engine::physics::Body2D>()) body->SetSimulated(false);
  engine::scene::Ref<Coin> self(this);
  engine::tween::Move(transform(), to, kFlySeconds).OnComplete([self] {
    if (!self) return;
    self->object().SetActive(false);
    auto& f = carts::FightContext::Of(self->scene());
    // Payment waits for the end of the flight, and is skipped when no payCoin handler is set.
    if (f.payCoin) f.payCoin();
    core::services::Taptic::Light();
  });
}

}  // namespace battle::weapons
