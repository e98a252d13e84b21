#pragma once
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "battle/carts/Piece.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::weapons {

// An explosive projectile. A rocket explodes when it touches one of its explosion layers; a grenade
// ignores contacts and explodes when its fuse runs out. The blast pushes every body within its radius
// away from its centre and damages every piece there, both falling off linearly to the radius, and
// kills any rider caught in it. The projectile then hides and deactivates, ready for its launcher's pool.
// Each activation re-arms it fully, a grenade's fuse included.
class RocketMissile : public engine::scene::Comp<RocketMissile>, public engine::physics::ContactListener2D {
 public:
  float explosionRadius = 5;  // world units
  float explosionForce = 10;  // impulse at the centre
  float explosionDamage = 50;
  uint32_t explosionLayers = 0;  // layers that set it off and that the blast reaches
  carts::SoundRange explosionSFX{"explosion", {1, 3}};
  bool isGrenade = false;
  float detonationTime = 3;  // seconds of game time
  engine::scene::Ref<engine::scene::Object> grenadeBodyMesh;
  engine::scene::Ref<engine::scene::Object> trail;  // smoke while it flies
  glm::vec4 blastColor{1, 0.6f, 0.2f, 1};
  bool exploded = false;

  void OnEnable() override;
  void OnContactEnter2D(const engine::physics::Contact2D& contact) override;
  void OnTriggerEnter2D(engine::physics::Collider2D& other) override;

  void Explode();
  void ApplyExplosionForceAndDamage();
  void HideMissileVisuals();
  void EnableMissileVisuals();

  template <class V>
  void Describe(V& v) {
    v("grenadeBodyMesh", grenadeBodyMesh);
    v("trail", trail);
  }

 private:
  void SetVisuals(bool on);
  void TouchedLayer(int layer);
  uint64_t fuse_ = 0;
};

}  // namespace battle::weapons
