#pragma once
#include "battle/carts/CartTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::carts {
class Piece;
}

namespace battle::weapons {

// The weapon side of a weapon piece: what it is, where an impaled rider sticks, and the slow motion
// while a player's weapon is close to the enemy's seat (feature `slowmoProximity`).
class Weapon : public engine::scene::Comp<Weapon> {
 public:
  static constexpr float kNear = 1.5f;  // world units: the slow motion starts closer than this
  static constexpr float kFar = 2;      // and may start again only after the weapon was farther
  static constexpr float kSlowScale = 0.5f;
  static constexpr float kSlowSeconds = 1;  // real seconds before the stepper eases back

  carts::WeaponKind kind = carts::WeaponKind::sword;
  engine::scene::Ref<carts::Piece> piece;
  engine::scene::Ref<engine::scene::Object> stickPoint;
  bool proxim = false;

  void Awake() override;
  void FixedUpdate(float dt) override;
  // The closest distance between this weapon's shapes and the enemy seat's; negative when they overlap.
  float DistanceToEnemySeat() const;

  template <class V>
  void Describe(V& v) {
    v("piece", piece);
    v("stickPoint", stickPoint);
  }
};

}  // namespace battle::weapons
