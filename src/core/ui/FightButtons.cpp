/*
 * Chooses which fight control the drawing screen shows: the inventory's comes before the boost's,
 * and the boost's before the plain one.
 */
#include "core/ui/FightButtons.h"

namespace core::ui {

FightButtonsShown FightButtonsShown::Allowed(const FightOffer& offer) {
  FightButtonsShown shown;
  const bool boost = offer.weaponBoostEnabled && offer.videoOrSkipit;
  if (offer.inventoryShown) {
    shown.inv = shown.invPanel = true;
  } else if (!boost) {
    shown.noRV = true;
  } else if (offer.intrusive) {
    shown.rvIntrusive = true;
  } else {
    shown.hasRV = true;
  }
  shown.restart = true;
  // Follows the boost offer itself, so the starter pack also goes when the inventory took the
  // button's place.
  shown.starterHidden = boost || offer.cartCustomizer;
  shown.upgradePanel = false;
  return shown;
}

FightButtonsShown FightButtonsShown::Erased() { return {}; }

}  // namespace core::ui
