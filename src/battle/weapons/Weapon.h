#pragma once
#include "battle/carts/CartTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::carts {
class Piece;
}

namespace battle::weapons {

// The weapon side of a weapon piece: what it is, and where an impaled rider sticks.
class Weapon : public engine::scene::Comp<Weapon> {
 public:
  carts::WeaponKind kind = carts::WeaponKind::sword;
  engine::scene::Ref<carts::Piece> piece;
  engine::scene::Ref<engine::scene::Object> stickPoint;

  void Awake() override;

  template <class V>
  void Describe(V& v) {
    v("piece", piece);
    v("stickPoint", stickPoint);
  }
};

}  // namespace battle::weapons
