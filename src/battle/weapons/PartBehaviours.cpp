/*
 * Builds a part's behaviour from its content entry: Attach looks the type up and runs a builder
 * for each of launcher, jet and propeller that the entry holds. The builders add scripts to the
 * piece's own object, hang child objects from it for the muzzle, flame or fan, and copy the
 * entry's numbers into the scripts. A launcher's shooting point is made first, because both the
 * Weapon and the launcher script refer to it.
 */
#include "battle/weapons/PartBehaviours.h"

#include <glm/gtc/quaternion.hpp>

#include "battle/carts/Piece.h"
#include "battle/weapons/CannonLauncherScript.h"
#include "battle/weapons/Jet.h"
#include "battle/weapons/Propeller.h"
#include "battle/weapons/RailgunScript.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponUnlockTracker.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace battle::weapons {

namespace {

using engine::render::ParticleSystem;
using engine::scene::Object;

// The place is in the parent's own space and the angle is in degrees about z, so the child moves
// and turns with the parent.
Object& Child(Object& parent, const char* name, glm::vec2 at, float angle = 0) {
  Object& o = parent.CreateChild(name);
  o.transform.localPosition = {at, 0};
  o.transform.localRotation = glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1));
  return o;
}

// Particles leave along the emitter's up axis: turned a quarter, they leave along x.
ParticleSystem& Emitter(Object& parent, const char* name, glm::vec2 at, float angle,
                        const effects::EffectLook& look) {
  // An angle of 0 turns the emitter by -90 degrees, which takes its up axis (0, 1) to (1, 0). The
  // jet's 180 gives 90 and so (-1, 0): the flame leaves against the push.
  Object& o = Child(parent, name, at, angle - 90);
  auto& ps = o.Add<ParticleSystem>();
  ps.settings = look.particles;
  return ps;
}

void AddWeapon(carts::Piece& piece, CartPartType type, Object& shootingPoint) {
  auto& w = piece.object().Add<Weapon>();
  w.kind = carts::WeaponKind::none;
  w.piece = piece;
  w.stickPoint = shootingPoint;
  // Index 0 is a valid weapon, hence the test for >= 0; a type with a negative index gets no
  // tracker.
  if (const int index = WeaponUnlockTracker::IndexOf(type); index >= 0)
    piece.object().Add<WeaponUnlockTracker>().weaponIndex = index;
}

// The fields that a pooled launcher and a railgun share.
template <class Script>
Script& AddScript(carts::Piece& piece, bool enemy, const LauncherDef& def, Object& at,
                  ParticleSystem& flash) {
  // The fields are filled by name, so both script classes must keep these names and compatible
  // types.
  auto& s = piece.object().Add<Script>();
  s.projectile = def.projectile;
  s.enemy = enemy;
  s.thrust = def.thrust;
  s.recoil = def.recoil;
  s.shootingPoint = at;
  s.muzzle = flash;
  s.SFX = def.sound;
  s.firerate = def.firerate;
  s.chargeUpTime = def.chargeUpTime;
  return s;
}

void AddLauncher(carts::Piece& piece, CartPartType type, bool enemy, const LauncherDef& def,
                 const WeaponContent& content) {
  // The point and the flash share one place and direction: with an angle of 30 the point turns by
  // 30 degrees and the emitter by -60.
  Object& at = Child(piece.object(), "ShootingPoint", def.muzzle, def.angle);
  AddWeapon(piece, type, at);
  auto& flash =
      Emitter(piece.object(), "Muzzle", def.muzzle, def.angle, def.railgun ? content.charge : content.muzzle);
  if (def.railgun) {
    AddScript<RailgunScript>(piece, enemy, def, at, flash);
    return;
  }
  // The type and the projectile limit are set here because the railgun does not take them from
  // this code.
  auto& l = AddScript<CannonLauncherScript>(piece, enemy, def, at, flash);
  l.type = type;
  l.maxProjectiles = def.maxProjectiles;
}

void AddJet(carts::Piece& piece, const JetDef& def, const WeaponContent& content) {
  auto& jet = piece.object().Add<Jet>();
  jet.power = def.power;
  jet.particles.emplace_back(Emitter(piece.object(), "Flame", def.nozzle, 180, content.flame));
}

void AddPropeller(carts::Piece& piece, const PropellerDef& def) {
  Object& fan = Child(piece.object(), "Fan", def.fan);
  // Two crossed boxes, each 1.7 long and 0.22 wide, make four flat blades in the xz plane.
  auto mesh = engine::render::Mesh::Shared("propeller fan", [] {
    engine::render::Mesh m = engine::render::MeshBuilder::Box({1.7f, 0.08f, 0.22f});
    m.Append(engine::render::MeshBuilder::Box({0.22f, 0.08f, 1.7f}));
    m.Facet();
    return m;
  });
  fan.transform.localPosition.y = def.fan.y;
  fan.Add<engine::render::MeshRenderer>(mesh, engine::render::Material{.color = {0.72f, 0.5f, 0.3f, 1}});
  auto& p = piece.object().Add<Propeller>();
  p.power = def.power;
  p.maxHeight = def.maxHeight;
  p.maxRotationSpeed = def.maxRotationSpeed;
  p.accelerationRate = def.accelerationRate;
  p.decelerationRate = def.decelerationRate;
  p.fanObject = fan;
}

}  // namespace

void PartBehaviours::Attach(carts::Piece& piece, CartPartType type, bool enemy,
                            const WeaponContent& content) {
  const PartBehaviourDef* def = content.Find(type);
  if (!def) return;
  // The three checks are independent, so an entry that holds both a launcher and a jet gets both.
  if (def->launcher) AddLauncher(piece, type, enemy, *def->launcher, content);
  if (def->jet) AddJet(piece, *def->jet, content);
  if (def->propeller) AddPropeller(piece, *def->propeller);
}

}  // namespace battle::weapons
