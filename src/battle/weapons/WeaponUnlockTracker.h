#pragma once
#include "battle/carts/CartPartType.h"
#include "battle/carts/CartTemplate.h"
#include "engine/scene/Component.h"

namespace core::save {
struct SaveGame;
}

namespace battle::weapons {

// Marks its weapon's kind as met in the save record's `unlockedWeapons` at its first frame, whichever
// cart carries it; the record's next save keeps the mark. The player statistics count the kinds met.
class WeaponUnlockTracker : public engine::scene::Comp<WeaponUnlockTracker> {
 public:
  // Every weapon kind has one index below this: blades and the shield by their kind, guns by their part
  // type. Rockets and harpoons are no weapons (CartPart::IsWeapon) and have none.
  static constexpr int kKinds = 12;

  int weaponIndex = 0;  // into SaveGame::unlockedWeapons

  void Start() override;

  // Creates the list when missing, grows it with false until it holds the index and sets that entry.
  // A negative index changes nothing.
  static void Mark(core::save::SaveGame& record, int index);
  static int IndexOf(carts::WeaponKind kind);    // -1 for none
  static int IndexOf(carts::CartPartType type);  // -1 for a type that is no gun
};

}  // namespace battle::weapons
