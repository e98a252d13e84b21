#pragma once
// The stored order of SaveGame's fields. Kept apart so that SaveGame.h reads as the record.
#include "core/save/SaveGame.h"

namespace core::save {

template <class V>
void SaveGame::Describe(V& v) {
  v("Coins", Coins);
  v("Gems", Gems);
  v("Hammers", Hammers);
  v("Skipits", Skipits);
  v("muted", muted);
  v("noVibro", noVibro);
  v("gamesWin", gamesWin);
  v("gamesPlayed", gamesPlayed);
  v("session", session);
  v("lastGameUpgradeOpened", lastGameUpgradeOpened);
  v("firstTimeGameLaunched", firstTimeGameLaunched);
  v("coinsToGiveDelayed", coinsToGiveDelayed);
  v("starsToGiveDelayed", starsToGiveDelayed);
  v("starterState", starterState);
  v("winStreak", winStreak);
  v("bestStreak", bestStreak);
  // Passed as a std::optional, so the visitor has to handle the empty case itself.
  v("revancheData", revancheData);
  v("upgrades", upgrades);
  v("lessonData", lessonData);
  v("enemyAddAtk", enemyAddAtk);
  v("enemyAddDef", enemyAddDef);
  v("unlockedWeapons", unlockedWeapons);
  v("unlockedHats", unlockedHats);
  v("unlockedWheels", unlockedWheels);
  v("unlockedBalls", unlockedBalls);
  v("unlockedChars", unlockedChars);
  v("unlockedFlags", unlockedFlags);
  v("currHat", currHat);
  v("currWheel", currWheel);
  v("currChar", currChar);
  v("currBall", currBall);
  v("currFlag", currFlag);
  v("quests", quests);
  // The keys are enum values, so the visitor must be able to handle keys that are not strings.
  v("updatedQuests", updatedQuests);
  v("leagueNames", leagueNames);
  v("currentLeagueTargetScore", currentLeagueTargetScore);
  v("playerLeagueScore", playerLeagueScore);
  v("lastLeagueOpenedScore", lastLeagueOpenedScore);
  v("playerCurrLeague", playerCurrLeague);
  v("lastTimeLeagueOpened", lastTimeLeagueOpened);
  v("currentLeagueStartTime", currentLeagueStartTime);
  v("boosters", boosters);
  v("cartParts", cartParts);
  v("currBuildingIndex", currBuildingIndex);
  v("buildMatrix", buildMatrix);
  v("expirationDate", expirationDate);
  v("timerStorage", timerStorage);
  v("intStorage", intStorage);
  v("flags", flags);
  v("currCountry", currCountry);
  v("currCountryLevel", currCountryLevel);
  v("capturedCountries", capturedCountries);
  v("totalEnemiesDrowned", totalEnemiesDrowned);
  v("totalEnemiesKilledBySpikes", totalEnemiesKilledBySpikes);
  v("totalEnemiesKilledByGround", totalEnemiesKilledByGround);
  // Visited as three separate lists, so stored text can give them different lengths; Repair evens
  // them out.
  v("lastFights", lastFights);
  v("lastEnemies", lastEnemies);
  v("lastPlayers", lastPlayers);
  v("lvlInk", lvlInk);
  v("lvlSpeed", lvlSpeed);
  v("lvlHealth", lvlHealth);
  v("lvlOffline", lvlOffline);
  v("revengeCount", revengeCount);
  v("enemyData", enemyData);
  v("declinedRevenge", declinedRevenge);
  v("isDataRestored", isDataRestored);
  // Comes last here although the struct declares it among the league fields; this order is the one
  // that counts for storage.
  v("leagueOutcome", leagueOutcome);
}

}  // namespace core::save
