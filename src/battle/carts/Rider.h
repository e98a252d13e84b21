#pragma once
#include "battle/carts/FightContext.h"
#include "engine/physics/Contact2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace battle::weapons {
class Weapon;
}

namespace battle::carts {

class Piece;

// The rider on a cart's seat; its death decides the fight: an opposing weapon, the ground, the water
// below the killing plane, a closing wall or a rocket. Only the first death of a fight counts.
class Rider : public engine::scene::Comp<Rider>, public engine::physics::ContactListener2D {
 public:
  static constexpr int kPlayerWeaponLayer = 11;
  static constexpr int kEnemyWeaponLayer = 12;
  static constexpr float kCooldown = 0.2f;   // seconds
  static constexpr float kDrownedSleep = 6;  // below the killing height, the seat leaves the physics

  bool isEnemy = false;
  engine::scene::Ref<engine::render::ParticleSystem> bloodPS;
  float cooldown = 0;
  bool drown = false;
  bool dead = false;  // killed once, by any cause: later weapons, walls and rockets pass the body by

  void Start() override;
  void Update(float dt) override;
  void OnContactEnter2D(const engine::physics::Contact2D& contact) override;

  void OnGameStarted();
  void StickToWeapon(weapons::Weapon& w, const engine::physics::Contact2D* contact);
  void DiyByWall();
  void DieByRocket();
  void ResetCooldown() { cooldown = kCooldown; }
  Piece* seat() const;

  template <class V>
  void Describe(V& v) {
    v("bloodPS", bloodPS);
  }

 private:
  FightContext& fight() const;
  bool Deciding() const;  // the fight is on and no death has decided it
  void GroundDeath();
  void WeaponDeath(weapons::Weapon& w, const engine::physics::Contact2D& contact);
  void Drown();
  void PlayFall();
  void DestroyJoints();
};

}  // namespace battle::carts
