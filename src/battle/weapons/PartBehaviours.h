#pragma once
#include "battle/weapons/WeaponContent.h"

namespace battle::carts {
class Piece;
}

namespace battle::weapons {

// Gives a placed cart part the behaviour of its type from the weapons' content: a launcher or railgun
// with its shooting point, muzzle flash and Weapon; a jet with its flame; a propeller with its fan.
// Types without an entry (plain parts, wheels, blades) are left as they are.
class PartBehaviours {
 public:
  static void Attach(carts::Piece& piece, CartPartType type, bool enemy,
                     const WeaponContent& content = WeaponContent::Shared());
};

}  // namespace battle::weapons
