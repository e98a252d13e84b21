/*
 * Joins three conditions, and exact equality is enough for both the round gap and the price.
 */
#include "meta/upgrades/UpgradeReminder.h"

namespace meta::upgrades {

bool ReminderDue(const ReminderFacts& f) {
  return f.firstUpgradeDone && f.gamesPlayed - f.lastGameUpgradeOpened >= f.gamesBetweenReminders &&
         f.coins >= f.cheapestPrice;
}

}  // namespace meta::upgrades
