#pragma once

namespace battle::weapons {

// Named read-outs of the active scene's weapons for test tools, registered once per run:
// "weapons.shots" (projectiles thrown by the player's launchers and railguns), "weapons.jets" (the
// player's jets firing now), "weapons.boosts" (boosted fights started) and "weapons.powerUp" (1 once the
// power-up card's part was taken).
void RegisterWeaponWatches();

}  // namespace battle::weapons
