/*
 * Gives each weapon a fixed slot in the save record's list of met weapons and sets that slot when
 * the weapon starts. The two `IndexOf` overloads share one numbering, blades and shield 0 to 4 and
 * guns 5 to 11, so they never collide.
 */
#include "battle/weapons/WeaponUnlockTracker.h"

#include "core/controller/GameController.h"
#include "core/save/SaveGame.h"

namespace battle::weapons {

using carts::CartPartType;
using carts::WeaponKind;

void WeaponUnlockTracker::Start() {
  auto* gc = core::controller::GameController::Inst();
  if (!gc || !gc->loadedData()) return;
  Mark(gc->data(), weaponIndex);
}

void WeaponUnlockTracker::Mark(core::save::SaveGame& record, int index) {
  if (index < 0) return;
  auto& met = record.unlockedWeapons;
  if (!met) met.emplace();
  // Grows but never shrinks: with 3 entries, index 7 makes 8, while a list of 12 keeps its length.
  if (met->size() <= static_cast<size_t>(index)) met->resize(static_cast<size_t>(index) + 1, false);
  (*met)[static_cast<size_t>(index)] = true;
}

// These numbers are positions in saved data, so renumbering would attach old marks to other
// weapons.
int WeaponUnlockTracker::IndexOf(WeaponKind kind) {
  switch (kind) {
    case WeaponKind::sword: return 0;
    case WeaponKind::axe: return 1;
    case WeaponKind::spear: return 2;
    case WeaponKind::hammer: return 3;
    case WeaponKind::shield: return 4;
    case WeaponKind::none: break;
  }
  return -1;
}

int WeaponUnlockTracker::IndexOf(CartPartType type) {
  switch (type) {
    case CartPartType::Cannon: return 5;
    case CartPartType::Machinegun: return 6;
    case CartPartType::RocketLauncher: return 7;
    case CartPartType::GrenadeLauncher: return 8;
    case CartPartType::Pistol: return 9;
    case CartPartType::Mortar: return 10;
    case CartPartType::Railgun: return 11;
    default: return -1;
  }
}

}  // namespace battle::weapons
