#pragma once
#include "battle/carts/Piece.h"
#include "battle/weapons/WeaponContent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::weapons {

// A railgun: always automatic. From its first frame of play it charges 1.5 s later and then every
// firerate + chargeUpTime seconds; each completed charge makes a new projectile and throws it, with
// recoil. Its shots remove themselves after their time in flight, so they never pile up.
class RailgunScript : public engine::scene::Comp<RailgunScript> {
 public:
  static constexpr float kFirstCharge = 1.5f;  // seconds from the first frame of play

  ProjectileDef projectile;
  bool enemy = false;
  float thrust = 5;
  float recoil = 10;
  engine::scene::Ref<engine::scene::Object> shootingPoint;
  int counter = 0;  // 1 once the repeated charging has started
  engine::scene::Ref<engine::render::ParticleSystem> muzzle;
  carts::SoundRange SFX{"railgun", {1, 4}};
  float firerate = 1;
  float chargeUpTime = 0.5f;
  bool isCharging = false;
  float currentChargeTime = 0;
  int shots = 0;

  void Update(float dt) override;
  void StartShooting();
  void StartCharge();
  void FireRailgun();

  template <class V>
  void Describe(V& v) {
    v("shootingPoint", shootingPoint);
    v("muzzle", muzzle);
  }
};

}  // namespace battle::weapons
