#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "battle/carts/CartPartType.h"
#include "battle/carts/Piece.h"
#include "battle/effects/FightEffects.h"

namespace battle::weapons {

using carts::CartPartType;

enum class ProjectileKind { shot, rocket, grenade, harpoon, stickingHarpoon };

// A projectile as a launcher throws it: a light piece with its own body and look.
struct ProjectileDef {
  ProjectileKind kind = ProjectileKind::shot;
  carts::PartShape::Mesh mesh = carts::PartShape::Mesh::sphere;
  glm::vec2 size{0.35f, 0.35f};  // diameter and length, world units; the collider is a circle of the diameter
  glm::vec4 color{0.23f, 0.26f, 0.34f, 1};
  float mass = 0.3f;  // kg
  float hp = 1;
  float damage = 40;  // the piece's damage factor: impact damage at full speed
  float gravityScale = 1;
  float lifetime = 0;  // seconds in flight before it removes itself; 0: until its launcher takes it back
  bool trail = false;  // smoke behind it while it flies
  // Rockets and grenades.
  float explosionRadius = 5;  // world units
  float explosionForce = 10;  // impulse at the centre
  float explosionDamage = 50;
  carts::SoundRange explosionSound{"explosion", {1, 3}};
  float detonationTime = 3;  // a grenade's fuse, seconds
  // Harpoons.
  float retractionForce = 50;
  float releaseThreshold = 0.5f;  // world units
  float pullTimeout = 5;          // seconds
  float maximumDistance = 50;     // world units from the muzzle
  glm::vec4 ropeColor{0.36f, 0.25f, 0.16f, 1};
};

// A weapon part that fires: a pooled launcher, or a railgun that charges and makes each shot anew.
struct LauncherDef {
  bool railgun = false;
  float firerate = 1;  // seconds between shot starts (a railgun: the pause between charges)
  float thrust = 5;    // impulse of each projectile
  float recoil = 10;   // impulse against the launcher
  float chargeUpTime = 0;
  int maxProjectiles = 10;
  carts::SoundRange sound{"shot", {1, 4}};
  glm::vec2 muzzle{0.8f, 0};  // the shooting point in the part's space; shots fly along its x axis
  float angle = 0;            // degrees, the shooting point's turn in the part's space
  ProjectileDef projectile;
};

struct JetDef {
  float power = 100;            // force along the part's x axis, per frame
  glm::vec2 nozzle{-0.75f, 0};  // where the flame comes out, in the part's space
};

struct PropellerDef {
  float power = 200;
  float maxHeight = 18;
  float maxRotationSpeed = 500;  // degrees per second
  float accelerationRate = 200;
  float decelerationRate = 100;
  glm::vec2 fan{0.25f, 0};  // the spinning blade's place in the part's space
};

// What a cart-part type does in a fight.
struct PartBehaviourDef {
  std::optional<LauncherDef> launcher;
  std::optional<JetDef> jet;
  std::optional<PropellerDef> propeller;
};

// The weapons' content, "weapons/weapons.json": the behaviour of each cart-part type that fires or
// pushes, and the effects they show.
struct WeaponContent {
  static constexpr std::string_view kFile = "weapons/weapons.json";

  std::map<CartPartType, PartBehaviourDef> parts;
  effects::EffectLook muzzle;           // a shot's flash
  effects::EffectLook explosion;        // a rocket's or grenade's blast
  effects::EffectLook flame;            // a jet's exhaust, emitted while it fires
  effects::EffectLook trail;            // a rocket's smoke
  effects::EffectLook charge;           // a railgun gathering its shot
  effects::EffectLook boost;            // a weapon of the weapon boost grows
  effects::EffectLook boostBackground;  // behind the boosted cart
  effects::EffectLook boostFloor;       // on the ground under it

  const PartBehaviourDef* Find(CartPartType type) const;

  // Throws engine::assets::AssetError naming the file and key of a bad value.
  static WeaponContent Load(std::string_view file = kFile);
  // Loaded once per run; empty (and logged) when the file is bad.
  static const WeaponContent& Shared();
};

}  // namespace battle::weapons
