#pragma once

namespace core::ui {

// What decides the fight buttons of the drawing screen.
struct FightOffer {
  bool inventoryShown = false;      // the cart-part inventory is on the drawing screen
  bool weaponBoostEnabled = false;  // feature on and enough games played
  bool videoOrSkipit = false;       // a rewarded video is ready or the player holds a skipit
  bool intrusive = false;           // the boost's intrusive variant
  bool cartCustomizer = false;
};

// The drawing screen's fight controls. `Allowed` once a drawing can fight, `Erased` when it is wiped:
// every fight button (plain, boost, intrusive boost, beside the inventory) and the inventory panel go.
struct FightButtonsShown {
  bool noRV = false, hasRV = false, rvIntrusive = false, inv = false, invPanel = false;
  bool restart = false;
  bool starterHidden = false;  // the starter-pack offer is taken away
  bool upgradePanel = true;

  static FightButtonsShown Allowed(const FightOffer& offer);
  static FightButtonsShown Erased();
  bool AnyFight() const { return noRV || hasRV || rvIntrusive || inv; }
};

}  // namespace core::ui
