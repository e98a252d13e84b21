/*
 * Fires a railgun in a repeating cycle. Update waits for play to begin and starts the Repeat
 * routine, which calls StartCharge at intervals; Update then counts the charge and calls
 * FireRailgun when it is full. The two share isCharging and currentChargeTime.
 */
#include "battle/weapons/RailgunScript.h"

#include "battle/carts/FightContext.h"
#include "battle/weapons/CannonLauncherScript.h"
#include "battle/weapons/ProjectileBuilder.h"
#include "engine/physics/Body2D.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace battle::weapons {

namespace {

engine::scene::Routine Repeat(RailgunScript& self) {
  co_await engine::scene::Seconds{RailgunScript::kFirstCharge};
  for (;;) {
    self.StartCharge();
    // With a firerate of 1 and a charge of 0.5, charges start at 1.5, 3.0 and 4.5 seconds, and
    // shots follow about half a second after each.
    co_await engine::scene::Seconds{self.firerate + self.chargeUpTime};
  }
}

bool Playing(engine::scene::Scene& scene) {
  return carts::FightContext::Of(scene).State() == carts::GameState::play;
}

}  // namespace

void RailgunScript::Update(float dt) {
  // The counter keeps a second routine from being started on the next frame.
  if (counter == 0 && Playing(scene())) {
    counter = 1;
    StartShooting();
  }
  if (!isCharging) return;
  currentChargeTime += dt;
  if (currentChargeTime < chargeUpTime) return;
  FireRailgun();
  isCharging = false;
  currentChargeTime = 0;
}

void RailgunScript::StartShooting() { StartRoutine(Repeat(*this)); }

void RailgunScript::StartCharge() {
  // Outside play this turn is skipped but the routine keeps running. A charge already begun still
  // completes.
  if (!Playing(scene())) return;
  if (auto* m = muzzle.Get()) m->Play();
  PlayWeaponSound(SFX);
  isCharging = true;
}

void RailgunScript::FireRailgun() {
  auto* at = shootingPoint.Get();
  // Without a shooting point the shot goes along +x and stays where Build put it.
  const glm::vec2 right = at ? RightOf(*at) : glm::vec2(1, 0);
  engine::scene::Object& p = ProjectileBuilder::Build(scene(), projectile, enemy);
  if (auto* life = p.Get<ProjectileLifetime>()) life->destroy = true;
  if (at) {
    p.transform.localPosition = at->transform.Position();
    p.transform.localRotation = FacingAlong(right);
  }
  if (auto* body = p.Get<engine::physics::Body2D>()) body->AddImpulse(thrust * right);
  // Recoil pushes the railgun's own body, if it has one, opposite to the shot.
  if (auto* self = object().Get<engine::physics::Body2D>()) self->AddImpulse(-recoil * right);
  ++shots;
}

}  // namespace battle::weapons
