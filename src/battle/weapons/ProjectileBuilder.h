#pragma once
#include <cstdint>

#include "battle/weapons/WeaponContent.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace battle::weapons {

// Makes the projectiles that launchers throw: a root object on its side's cart layer (so it meets the
// other side and the ground, never its own cart) with a body, a collider, a piece for its contact damage,
// its look, and the component of its kind. The piece belongs to no cart.
class ProjectileBuilder {
 public:
  static engine::scene::Object& Build(engine::scene::Scene& scene, const ProjectileDef& def, bool enemy);
  // The layers of the other side's cart, and with the ground those that set off its rockets.
  static uint32_t TargetLayers(bool enemy);
  static engine::render::MeshPtr Look(const ProjectileDef& def);
};

// Ends a projectile's flight after its time: a pooled one is switched off until its launcher throws it
// again, any other is destroyed. Each activation starts the count again.
class ProjectileLifetime : public engine::scene::Comp<ProjectileLifetime> {
 public:
  float lifetime = 3;  // seconds of game time
  float left = 3;
  bool destroy = false;

  void OnEnable() override { left = lifetime; }
  void Update(float dt) override;
};

}  // namespace battle::weapons
