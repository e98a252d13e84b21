/*
 * Turns a ProjectileDef into a scene object ready to be thrown. Build puts physics on a root
 * object, hangs the mesh on a child, adds the piece, then lets AddKind attach the behaviour of its
 * kind, and last adds an optional timer. The enemy flag picks the object's own layer and, through
 * TargetLayers, the layers its behaviour looks for. Build sets neither position nor velocity, so
 * the caller must place and launch the result.
 */
#include "battle/weapons/ProjectileBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include "battle/carts/Cart.h"
#include "battle/carts/CartLayers.h"
#include "battle/carts/CartLook.h"
#include "battle/carts/Piece.h"
#include "battle/weapons/HarpoonPulling.h"
#include "battle/weapons/HarpoonSticking.h"
#include "battle/weapons/RocketMissile.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace battle::weapons {

namespace {

using carts::CartLayers;
using engine::render::Mesh;
using engine::render::MeshBuilder;
using engine::scene::Object;
using Shape = carts::PartShape::Mesh;

// Turns a layer index into a mask, so layer 3 gives 8. The index must be 0 to 31, as a wider shift
// of a 32-bit value is undefined.
constexpr uint32_t Bit(int layer) { return 1u << layer; }

// Round solids are built along y; projectiles fly along x.
Mesh Solid(const ProjectileDef& def) {
  // size.x is the diameter and size.y the length; a sphere ignores the length.
  const float r = def.size.x / 2, length = def.size.y;
  switch (def.mesh) {
    case Shape::capsule: return MeshBuilder::Capsule(r, length, 10);
    case Shape::cone: return MeshBuilder::Cone(r, length, 10);
    case Shape::cylinder: return MeshBuilder::Cylinder(r, length, 10);
    default: return MeshBuilder::Sphere(r, 10, 6);
  }
}

void AddTrail(Object& o, RocketMissile& missile) {
  Object& trail = o.CreateChild("Trail");
  // The projectile flies along its own +x, so the smoke starts 0.3 units behind its centre.
  trail.transform.localPosition = {-0.3f, 0, 0};
  auto& ps = trail.Add<engine::render::ParticleSystem>();
  ps.settings = WeaponContent::Shared().trail.particles;
  // These two must follow the assignment of the shared settings, which would overwrite them.
  ps.settings.loop = true;
  ps.settings.maxParticles = 120;
  missile.trail = trail;
}

void AddKind(Object& o, const ProjectileDef& def, bool enemy) {
  const uint32_t targets = ProjectileBuilder::TargetLayers(enemy);
  switch (def.kind) {
    // A plain shot needs no component of its own: its piece carries the damage.
    case ProjectileKind::shot: break;
    case ProjectileKind::rocket:
    case ProjectileKind::grenade: {
      auto& m = o.Add<RocketMissile>();
      m.isGrenade = def.kind == ProjectileKind::grenade;
      m.explosionRadius = def.explosionRadius;
      m.explosionForce = def.explosionForce;
      m.explosionDamage = def.explosionDamage;
      m.explosionSFX = def.explosionSound;
      m.detonationTime = def.detonationTime;
      // With the ground in the mask a rocket also goes off when it misses the cart. A grenade
      // ignores contacts, but its blast uses the same mask to find what it reaches.
      m.explosionLayers = targets | Bit(CartLayers::kGround);
      if (def.trail) AddTrail(o, m);
      break;
    }
    case ProjectileKind::harpoon: {
      auto& line = o.Add<engine::render::LineRenderer>();
      line.width = 0.08f;
      line.color = def.ropeColor;
      auto& h = o.Add<HarpoonPulling>();
      // Unlike a rocket's mask, this one leaves out the ground.
      h.enemyLayer = targets;
      h.retractionForce = def.retractionForce;
      h.releaseThreshold = def.releaseThreshold;
      h.pullTimeout = def.pullTimeout;
      h.maximumDistance = def.maximumDistance;
      h.lineRenderer = line;
      break;
    }
    case ProjectileKind::stickingHarpoon: o.Add<HarpoonSticking>().enemyLayer = targets; break;
  }
}

}  // namespace

// The result is a bit mask, whereas Object::layer holds a plain index; the two can't be exchanged.
uint32_t ProjectileBuilder::TargetLayers(bool enemy) {
  if (enemy)
    return Bit(CartLayers::kPlayer) | Bit(CartLayers::kPlayerWheel) | Bit(CartLayers::kPlayerWeapon) |
           Bit(CartLayers::kPlayerRider);
  return Bit(CartLayers::kEnemy) | Bit(CartLayers::kEnemyWheel) | Bit(CartLayers::kEnemyWeapon) |
         Bit(CartLayers::kEnemyRider);
}

engine::render::MeshPtr ProjectileBuilder::Look(const ProjectileDef& def) {
  // The key holds what shapes the mesh and nothing else. Colour stays out because it belongs to
  // the material, so projectiles that differ in colour alone share one mesh. A new field that
  // alters the geometry must join the key.
  const std::string key = "projectile " + std::to_string(static_cast<int>(def.mesh)) + " " +
                          std::to_string(def.size.x) + "x" + std::to_string(def.size.y);
  return Mesh::Shared(key, [&def] {
    Mesh m;
    Mesh solid = Solid(def);
    solid.Facet();
    const bool round = def.mesh == Shape::sphere;
    // Turning by -90 degrees about z takes +y to +x, the direction of flight. A sphere needs no
    // turn.
    m.Append(solid, round ? glm::mat4(1) : glm::rotate(glm::mat4(1), glm::radians(-90.0f), {0, 0, 1}));
    return m;
  });
}

Object& ProjectileBuilder::Build(engine::scene::Scene& scene, const ProjectileDef& def, bool enemy) {
  Object& o = scene.Create(enemy ? "EnemyProjectile" : "Projectile");
  o.layer = enemy ? CartLayers::kEnemy : CartLayers::kPlayer;
  o.Add<engine::physics::Body2D>(engine::physics::BodyDef2D{.mass = def.mass,
                                                            .gravityScale = def.gravityScale,
                                                            .linearDamping = 0.02f,
                                                            .angularDamping = 0.5f,
                                                            .continuous = true});
  // The collider is a circle whatever the mesh, and the length plays no part: a size of 0.2 by 1
  // collides with radius 0.1.
  o.Add<engine::physics::Collider2D>(
      engine::physics::ColliderDef2D{.shape = engine::physics::Shape2D::circle, .radius = def.size.x / 2});
  Object& body = o.CreateChild("Body");
  auto& look =
      body.Add<engine::render::MeshRenderer>(Look(def), engine::render::Material{.color = def.color});
  look.blobShadow = true;
  auto& piece = o.Add<carts::Piece>();
  piece.hp = def.hp;
  piece.baseHP = def.hp;
  piece.damage = def.damage;
  piece.body = body;
  piece.isPlayer = !enemy;
  piece.inkColor = carts::CartLook::SideColor(enemy);
  AddKind(o, def, enemy);
  // A lifetime of zero or less adds no timer, so the flight then has no time limit.
  if (def.lifetime > 0) {
    auto& life = o.Add<ProjectileLifetime>();
    life.lifetime = def.lifetime;
    // Set by hand as well, so that the first count doesn't depend on OnEnable having seen this
    // lifetime.
    life.left = def.lifetime;
  }
  return o;
}

void ProjectileLifetime::Update(float dt) {
  left -= dt;
  if (left > 0) return;
  // RailgunScript sets destroy because it builds a new projectile for each shot; a pooled one must
  // survive to be activated again.
  if (destroy) {
    object().Destroy();
  } else {
    object().SetActive(false);
  }
}

}  // namespace battle::weapons
