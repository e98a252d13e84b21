#pragma once
#include "battle/weapons/WeaponUnlockTracker.h"

namespace core::save {
struct SaveGame;
}

namespace progression::panels {

// The player's record as the statistics panel shows it.
struct PlayerStats {
  int totalMatches = 0, wins = 0, losses = 0;
  int winRate = 0;  // percent, halves rounded to even
  int totalEnemiesDrowned = 0, totalEnemiesKilledBySpikes = 0, totalEnemiesKilledByGround = 0;
  int enemiesPierced = 0;  // wins not by water, walls or ground; never below 0
  int totalUpgrades = 0;   // the sum of the track levels, each from 1
  int totalHats = 0, hatsUnlocked = 0, unlockedWeaponsCount = 0;
  int currentStreak = 0, bestStreak = 0;

  // The weapon kinds there are to meet.
  static constexpr int kTotalUnlockableWeapons = battle::weapons::WeaponUnlockTracker::kKinds;

  // `totalHats`: the shop's number of hats.
  static PlayerStats From(const core::save::SaveGame& record, int totalHats);
  static int WinRate(int wins, int matches);
};

// Keeps the record's best streak at least the current one. Runs after every result whether or not
// the streak counter is shown, since the statistics show the best streak too.
void RecordBestStreak(core::save::SaveGame& record);

}  // namespace progression::panels
