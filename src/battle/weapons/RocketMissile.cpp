/*
 * Runs a rocket or grenade from arming to blast. OnEnable arms it; a contact with a matching
 * layer, or the fuse of a grenade, leads to Explode, which freezes the body, hides the visuals,
 * applies the blast and deactivates the object. The exploded flag lets one blast happen per
 * activation, and the next OnEnable undoes what Explode switched off.
 */
#include "battle/weapons/RocketMissile.h"

#include <algorithm>

#include "battle/carts/Flags.h"
#include "battle/carts/Rider.h"
#include "battle/effects/FightEffects.h"
#include "battle/weapons/WeaponContent.h"
#include "engine/base/Random.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/World2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace battle::weapons {

namespace {

using engine::physics::Body2D;
using engine::physics::Collider2D;

engine::scene::Routine Fuse(RocketMissile& self, float seconds) {
  co_await engine::scene::Seconds{seconds};
  self.Explode();
}

// Gives 1 at the centre and 0 at the radius or beyond; at distance 2 with radius 5 it is 0.6. The
// radius must be above zero.
float Falloff(float distance, float radius) { return 1 - std::clamp(distance / radius, 0.0f, 1.0f); }

}  // namespace

void RocketMissile::OnEnable() {
  exploded = false;
  if (auto* body = object().Get<Body2D>()) body->SetSimulated(true);
  EnableMissileVisuals();
  // A grenade has no other trigger, so each activation needs a new fuse.
  if (isGrenade) fuse_ = StartRoutine(Fuse(*this, detonationTime));
}

void RocketMissile::OnContactEnter2D(const engine::physics::Contact2D& contact) {
  if (auto* other = contact.other.Get()) TouchedLayer(other->object().layer);
}

void RocketMissile::OnTriggerEnter2D(Collider2D& other) { TouchedLayer(other.object().layer); }

void RocketMissile::TouchedLayer(int layer) {
  if (isGrenade || exploded) return;
  if (explosionLayers & (1u << layer)) Explode();
}

void RocketMissile::Explode() {
  if (exploded) return;
  // Set before anything else happens, so a contact or fuse that calls back during the blast finds
  // it already done.
  exploded = true;
  // Out of the simulation it meets nothing more; its collider stays, so the body keeps its mass.
  if (auto* body = object().Get<Body2D>()) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    body->SetSimulated(false);
  }
  HideMissileVisuals();
  const auto& range = explosionSFX.range;
  // A range such as {1, 3} adds a drawn number to the base name. When y is not above x, the base
  // name is played alone.
  const int n = range.y > range.x ? engine::base::Random::Cosmetic().Range(range.x, range.y) : 0;
  carts::PlaySound(range.y > range.x ? explosionSFX.base + std::to_string(n) : explosionSFX.base);
  ApplyExplosionForceAndDamage();
  effects::FightEffects::Burst(scene(), "RocketExplosion", transform().Position(),
                               WeaponContent::Shared().explosion, blastColor);
  // Deactivation comes last, after the blast has used the position and the scene.
  object().SetActive(false);
}

void RocketMissile::ApplyExplosionForceAndDamage() {
  const glm::vec2 c(transform().Position());
  auto& world = scene().Service<engine::physics::World2D>();
  for (Collider2D* collider : world.OverlapCircle(c, explosionRadius, explosionLayers)) {
    engine::scene::Object& o = collider->object();
    if (auto* body = o.Get<Body2D>()) {
      const glm::vec2 d = body->Position() - c;
      const float length = glm::length(d);
      // A body exactly at the centre has no direction, and dividing by its zero length would give
      // NaN. With force 10 and radius 5, a body 2 units away gets an impulse of 6.
      if (length > 0) body->AddImpulse(d / length * explosionForce * Falloff(length, explosionRadius));
    }
    auto* piece = o.Get<carts::Piece>();
    if (!piece) continue;
    // Riders skip the damage formula: being reached at all kills them, however far from the
    // centre.
    if (piece->isRider) {
      if (auto* rider = o.Get<carts::Rider>()) rider->DieByRocket();
      continue;
    }
    // Distance is taken to the object's position, not to the edge of its collider. A large piece
    // can overlap the circle with its position outside it, and then the falloff makes the damage
    // 0. At 2 units of 5, damage 50 becomes 30.
    const float d = glm::distance(glm::vec2(o.transform.Position()), c);
    piece->Hit(Falloff(d, explosionRadius) * explosionDamage);
  }
}

void RocketMissile::SetVisuals(bool on) {
  // Only the renderers are switched, not their objects, so hiding the look leaves this component
  // active to finish Explode.
  for (auto* r : object().GetAllInChildren<engine::render::MeshRenderer>(true)) r->SetEnabled(on);
  if (auto* g = grenadeBodyMesh.Get()) g->SetActive(on);
  if (auto* t = trail.Get())
    if (auto* ps = t->Get<engine::render::ParticleSystem>()) on ? ps->Play() : ps->Stop();
}

void RocketMissile::HideMissileVisuals() { SetVisuals(false); }

void RocketMissile::EnableMissileVisuals() { SetVisuals(true); }

}  // namespace battle::weapons
