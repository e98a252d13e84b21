#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/save/LeagueOutcome.h"
#include "core/save/PairPlayerEnemy.h"
#include "core/save/Quest.h"
#include "core/save/SerialazibleDictionary.h"
#include "engine/time/DateTime.h"

namespace core::save {

// The one persistent record of a player's progress. Fields are read and written directly by the game;
// Describe lists them once, in their stored order. A member missing from stored text keeps the value
// given here; an unknown member is ignored.
struct SaveGame {
  using Date = engine::time::DateTime;      // minimum = never / not set
  static constexpr int kUpgradeTracks = 4;  // 0 offline earnings, 1 ink, 2 armour, 3 attack
  static constexpr int kBoosterKinds = 10;  // indexed by the booster kind
  static constexpr int kGridSize = 32;

  int Coins = 0;
  int Gems = 0;
  int Hammers = 0;
  int Skipits = 0;
  bool muted = false;
  bool noVibro = false;
  int gamesWin = 0;  // the current level is gamesWin + 1
  int gamesPlayed = 0;
  int session = 0;
  int lastGameUpgradeOpened = 0;
  Date firstTimeGameLaunched;
  int coinsToGiveDelayed = 0;
  int starsToGiveDelayed = 0;
  int starterState = 1;  // 0 once the starter pack is taken
  int winStreak = 0;
  int bestStreak = 0;
  std::optional<PairPlayerEnemy> revancheData;
  std::vector<int> upgrades = std::vector<int>(kUpgradeTracks, 1);
  SerialazibleDictionary<std::string, int> lessonData;
  float enemyAddAtk = 0;
  float enemyAddDef = 0;
  std::optional<std::vector<bool>> unlockedWeapons;  // null until the first weapon looks for it
  std::vector<bool> unlockedHats{true};
  std::vector<bool> unlockedWheels{true};
  std::vector<bool> unlockedBalls{true};
  std::vector<bool> unlockedChars{true};
  std::vector<bool> unlockedFlags{true};
  int currHat = 0;
  int currWheel = 0;
  int currChar = 0;
  int currBall = 0;
  int currFlag = 0;
  std::vector<Quest> quests;
  SerialazibleDictionary<Quest::Types, float> updatedQuests;
  std::vector<std::string> leagueNames;
  int currentLeagueTargetScore = 30;
  int playerLeagueScore = 0;
  int lastLeagueOpenedScore = 0;
  int playerCurrLeague = 0;
  Date lastTimeLeagueOpened;
  Date currentLeagueStartTime;
  std::optional<LeagueOutcome> leagueOutcome;  // a settled league whose result is not yet seen
  std::vector<Date> boosters = std::vector<Date>(kBoosterKinds);
  std::map<std::string, int> cartParts;
  int currBuildingIndex = 1;
  std::optional<std::vector<std::vector<int>>> buildMatrix;  // kGridSize rows of kGridSize, or null
  Date expirationDate;  // of an export: a scrambled import after it is refused
  std::map<std::string, Date> timerStorage;
  std::map<std::string, int> intStorage;
  std::map<std::string, bool> flags;
  std::string currCountry;
  int currCountryLevel = 0;
  std::vector<std::string> capturedCountries;
  int totalEnemiesDrowned = 0;
  int totalEnemiesKilledBySpikes = 0;
  int totalEnemiesKilledByGround = 0;
  // The fight history, oldest first; entry i of each list is the same fight.
  std::vector<bool> lastFights;
  std::vector<std::string> lastEnemies;
  std::vector<std::string> lastPlayers;
  int lvlInk = 1;
  int lvlSpeed = 1;
  int lvlHealth = 1;
  int lvlOffline = 1;
  int revengeCount = 0;
  std::optional<PairPlayerEnemy> enemyData;
  bool declinedRevenge = false;
  bool isDataRestored = false;

  // The share of won fights in the history; 0 when it is empty.
  float Winrate() const;
  // Appends one fight and drops the oldest until the history is at most HistoryBound() long.
  void AddFightResult(bool isWin, const std::string& enemyId, const std::string& playerId);
  // Whether the id is among the last `lastXFights` entries (0: HistoryBound()).
  bool IsEnemyInLastFights(const std::string& enemyId, int lastXFights = 0) const;
  bool IsPlayerInLastFights(const std::string& playerId, int lastXFights = 0) const;

  // Repairs what stored text may have left unusable: short upgrade and booster lists are padded, a grid
  // that is not kGridSize square is dropped, the fight history is cut to equal lengths, and each
  // currency is held within [0, kMaxAmount]. Returns what it changed, one line each, for the log.
  std::vector<std::string> Repair();

  // The fight-history bound, read live at every use; the feature configuration sets it. A negative bound
  // counts as 0. Built in: 10.
  static std::function<int()> historyBound;
  static int HistoryBound();

  template <class V>
  void Describe(V& v);
};

}  // namespace core::save

#include "core/save/SaveGameFields.h"
