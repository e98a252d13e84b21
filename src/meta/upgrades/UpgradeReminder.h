#pragma once

namespace meta::upgrades {

// What the garage reminder is decided on when a round's drawing screen opens.
struct ReminderFacts {
  bool firstUpgradeDone = false;  // the first-upgrade lesson is complete
  int gamesPlayed = 0;
  int lastGameUpgradeOpened = 0;  // games played when the garage was last opened or the reminder shown
  int gamesBetweenReminders = 1;
  int coins = 0;
  int cheapestPrice = 0;  // of ink, armour and attack
};

// The reminder shows once the player has bought a first upgrade, enough rounds have passed since the
// garage was last seen, and the coins buy at least one level.
bool ReminderDue(const ReminderFacts& facts);

}  // namespace meta::upgrades
