/*
 * Turns what befalls a rider into a death and reports the outcome to the fight. Contacts, the
 * height check in Update and calls to DiyByWall and DieByRocket each lead to their own death path,
 * which ends in WinFight for an enemy and Lose for the player. The paths share `dead`, the seat's
 * `alive` and the fight's `decided`, so that a later cause does not replace the recorded goType.
 * OnGameStarted finds the blood effect that some of them play.
 */
#include "battle/carts/Rider.h"

#include <algorithm>
#include <string>

#include "battle/carts/Cart.h"
#include "battle/carts/Flags.h"
#include "battle/carts/Piece.h"
#include "battle/effects/BlobProjector.h"
#include "battle/weapons/NewRagdollActivator.h"
#include "battle/weapons/Weapon.h"
#include "core/services/Taptic.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/scene/Scene.h"

namespace battle::carts {

using QuestKind = core::save::Quest::Types;

namespace {

using core::config::FeatureConfiguration;
using core::services::Taptic;
using engine::base::Log;
using engine::scene::Object;

void BreakWeapons(Cart* cart) {
  if (!cart) return;
  for (auto& ref : cart->weapons)
    if (auto* w = ref.Get()) w->DeadlyHit();
}

void Play(engine::scene::Object& owner, const char* child) {
  if (auto* o = owner.Find(child))
    if (auto* ps = o->Get<engine::render::ParticleSystem>()) {
      // Clears any local turn, so that the effect plays in its owner's orientation.
      o->transform.localRotation = glm::quat(1, 0, 0, 0);
      ps->Play();
    }
}

}  // namespace

FightContext& Rider::fight() const { return FightContext::Of(scene()); }

Piece* Rider::seat() const { return object().Get<Piece>(); }

bool Rider::Deciding() const { return fight().State() == GameState::play && !fight().decided; }

void Rider::Start() {}

void Rider::OnGameStarted() {
  if (auto* blob = object().Get<effects::BlobProjector>(); blob && blob->blobSprite)
    blob->blobSprite->SetActive(true);
  // An effect that is already assigned is kept; the search by name only fills an empty one.
  if (bloodPS) return;
  if (auto* o = object().Find("BloodSplatCritical_inst")) bloodPS = o->Get<engine::render::ParticleSystem>();
}

void Rider::OnContactEnter2D(const engine::physics::Contact2D& contact) {
  if (fight().State() != GameState::play || dead) return;
  if (auto* s = seat(); s && !s->alive) return;
  auto* other = contact.other.Get();
  if (!other) return;
  engine::scene::Object& o = other->object();
  // Tested before the cooldown, so the ground kills even while weapon contacts are being ignored.
  if (o.tag == "Ground") {
    GroundDeath();
    return;
  }
  if (cooldown > 0) return;
  // An enemy dies by weapons of either layer, its own side's included; the player by the enemy's,
  // and by the own layer only with the flag on.
  const bool deadly = isEnemy
                          ? (o.layer == kPlayerWeaponLayer || o.layer == kEnemyWeaponLayer)
                          : (o.layer == kEnemyWeaponLayer ||
                             (o.layer == kPlayerWeaponLayer && Flag(&FeatureConfiguration::killByOwnWeapon)));
  if (!deadly) return;
  auto* weapon = o.GetInParent<weapons::Weapon>();
  // A weapon whose piece has no hp left no longer kills.
  if (!weapon || !weapon->piece || weapon->piece->hp <= 0) return;
  WeaponDeath(*weapon, contact);
}

void Rider::PlayFall() { Play(object(), isEnemy ? "FallCircleRed" : "FallCircleBlue_inst"); }

void Rider::DestroyJoints() {
  for (auto* joint : object().GetAll<engine::physics::FixedJoint2D>()) joint->Destroy();
}

void Rider::GroundDeath() {
  dead = true;
  cooldown = kCooldown;
  if (auto* s = seat()) s->alive = false;
  PlayFall();
  if (fight().riderFell) fight().riderFell(object());
  PlaySound("dropFail");
  if (!Flag(&FeatureConfiguration::ragdollEnabled)) DestroyJoints();
  // Taken before WinFight or Lose is called, so the steps below go by the state at the moment of
  // death. The outcome is reported either way, but goType and the haptics belong to the first
  // death.
  const bool first = !fight().decided;
  if (first) fight().goType = GameoverType::ground;
  if (isEnemy) {
    Log::Info("ground WIN!");
    if (first) Taptic::Success();
    if (first) fight().EnemyKilled(GameoverType::ground);
    fight().WinFight();
  } else {
    Log::Info("ground LOSE!");
    if (first) Taptic::Failure();
    fight().Lose();
  }
}

void Rider::WeaponDeath(weapons::Weapon& w, const engine::physics::Contact2D& contact) {
  dead = true;
  cooldown = kCooldown;
  Taptic::Heavy();
  if (bloodPS) bloodPS->Play();
  auto& random = engine::base::Random::Cosmetic();
  if (Flag(&FeatureConfiguration::newPierce)) {
    PlaySound("newPierce" + std::to_string(random.Range(1, 10)));
  } else {
    PlaySound("pierce" + std::to_string(random.Range(1, 4)));
  }
  const bool first = !fight().decided;
  if (first) fight().goType = GameoverType::kill;
  if (isEnemy) {
    Log::Info("headshot WIN!");
    fight().ReportDamage(50, transform().Position(), 2);
    if (first && fight().criticalSplash) fight().criticalSplash(object());
    fight().WinFight();
    if (first) BreakWeapons(fight().enemy.Get());
  } else {
    Log::Info("headshot LOSE!");
    // The killing weapon sits on a cart that is not the enemy's, so the player died by an own
    // weapon. The piece is known to exist, as the contact handler checked it.
    if (first && w.piece->cart && !w.piece->cart->isEnemy) fight().ReportQuest(QuestKind::dieByOwnSword, 1);
    fight().Lose();
    if (first) BreakWeapons(fight().player.Get());
  }
  // Comes last because it can move the rider, while the damage report above uses the place where
  // it was hit.
  StickToWeapon(w, &contact);
}

// Hangs a ragdoll on the weapon when the flag, an activator and a stick point are all there;
// otherwise the rider itself is pulled towards the weapon and joined to its piece. A null contact
// means that no touching point is known.
void Rider::StickToWeapon(weapons::Weapon& w, const engine::physics::Contact2D* contact) {
  auto* stick = w.stickPoint.Get();
  auto* ragdoll = Flag(&FeatureConfiguration::ragdollEnabled)
                      ? object().GetInChildren<weapons::NewRagdollActivator>()
                      : nullptr;
  if (ragdoll && stick) {
    const glm::vec3 tip = stick->transform.Position();
    const bool touched = contact && !contact->points.empty();
    Object& point = stick->CreateChild("StickPoint");
    // The contact is flat, so its depth comes from the tip: contact (3, 1.5) and a tip at depth
    // 0.2 give (3, 1.5, 0.2). Without a contact point the tip itself is used.
    point.transform.SetPosition(touched ? glm::vec3(contact->points.front(), tip.z) : tip);
    ragdoll->ActivateNewRagdoll(&point);
    return;
  }
  // The old joints go before the move, or they would still tie the rider to its former place.
  DestroyJoints();
  if (stick) {
    const glm::vec3 here = transform().Position(), there = stick->transform.Position();
    // Halfway to the tip in the plane, at the tip's full depth: from x 2 towards x 3 the rider
    // lands at 2.5.
    const glm::vec2 half = 0.5f * (glm::vec2(here) + glm::vec2(there));
    transform().SetPosition({half.x, half.y, there.z});
  }
  if (auto* s = seat(); s && w.piece) s->Join(*w.piece);
}

void Rider::DiyByWall() {
  if (isEnemy) {
    // A wall that reaches an enemy rider counts as a spikes kill even when that rider is already dead.
    const bool alive = !dead;
    dead = true;
    if (alive && !fight().IsEnd() && Deciding()) {
      Log::Info("enemy has been hit by wall");
      // Freed before the impulse below, so that the push throws the rider up and to the left
      // without its cart.
      if (auto* s = seat()) s->Unjoin();
      if (bloodPS) bloodPS->Play();
      if (fight().criticalSplash) fight().criticalSplash(object());
      fight().goType = GameoverType::walls;
      fight().WinFight();
      if (auto* s = seat())
        if (auto* body = s->rb()) body->AddImpulse({-3, 12});
    }
    fight().EnemyKilled(GameoverType::walls);
    return;
  }
  if (dead) return;
  dead = true;
  Log::Info("player has been hit by wall");
  // The body is marked dead even in a decided fight, but only an undecided one is lost by it.
  if (!fight().IsEnd() && Deciding()) {
    if (fight().criticalSplash) fight().criticalSplash(object());
    fight().goType = GameoverType::walls;
    fight().Lose();
  }
}

void Rider::DieByRocket() {
  // Unlike a wall, a rocket leaves the rider unmarked once the fight is decided.
  if (dead || !Deciding()) return;
  dead = true;
  if (fight().criticalSplash) fight().criticalSplash(object());
  fight().goType = GameoverType::kill;
  if (isEnemy) {
    Log::Info("enemy has been hit by rocket");
    if (auto* s = seat()) s->Unjoin();
    if (bloodPS) bloodPS->Play();
    fight().WinFight();
  } else {
    Log::Info("player has been hit by rocket");
    fight().Lose();
  }
}

void Rider::Update(float dt) {
  cooldown = std::max(0.0f, cooldown - dt);
  const float killY = fight().KillingHeight();
  const float y = transform().Position().y;
  // The drown flag lets the splash happen once, though the rider stays below the height on later
  // frames.
  if (y < killY && !drown) Drown();
  // With a killing height of -4 the seat's body stops simulating below -10.
  if (y < killY - kDrownedSleep)
    if (auto* s = seat())
      if (auto* body = s->rb(); body && body->Simulated()) body->SetSimulated(false);
}

void Rider::Drown() {
  drown = true;
  PlaySound("waterSplash");
  if (fight().waterSplash) fight().waterSplash(transform().Position());
  auto* s = seat();
  // The splash above also greets riders who are dead or fall in after the fight; from here on only
  // a living rider in an undecided fight counts.
  if (fight().State() != GameState::play || (s && !s->alive) || fight().decided || dead) return;
  dead = true;
  fight().goType = GameoverType::water;
  if (isEnemy) {
    fight().ReportDamage(25, transform().Position(), 1.5f);
    fight().EnemyKilled(GameoverType::water);
    fight().WinFight();
  } else {
    fight().Lose();
  }
}

}  // namespace battle::carts
