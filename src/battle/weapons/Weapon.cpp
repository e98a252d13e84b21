#include "battle/weapons/Weapon.h"

#include "battle/carts/Piece.h"

namespace battle::weapons {

void Weapon::Awake() {
  if (!piece) piece = object().Get<carts::Piece>();
  if (!stickPoint) stickPoint = object().Find("StickPoint");
}

}  // namespace battle::weapons
