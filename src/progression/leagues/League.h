#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "progression/leagues/LeagueTable.h"

namespace core::save {
struct LeagueOutcome;
struct SaveGame;
}  // namespace core::save

namespace progression::leagues {

// The league's remote settings, read live from the features by FromFeatures.
struct LeagueSettings {
  bool enabled = true;
  int unlockAtLevel = 5;      // wins
  int unlockTabAtLevel = 30;  // wins for the league tab
  int daysLong = 3;
  int playersAmount = 20;  // bots; the table has one more row, the player's
  int scoresPerWin = 1;
  std::vector<int> targetScores;  // by league index; past its end the league's own base
  static LeagueSettings FromFeatures();
};

struct LeagueRow {
  std::string name;
  int score = 0;
  bool isPlayer = false;
  int creation = -1;  // the bot's index in creation order; -1 for the player
};

// The end of a league, as Finish decided it.
struct LeagueResult {
  int pos = 0;        // the player's 0-based final place
  int direction = 0;  // 1 up, -1 down, 0 stay
  int oldIndex = 0, newIndex = 0;
  int reward = 0;              // promotion coins, added to the held coins
  bool doubled = false;        // a video has doubled the reward
  int playerScore = 0;         // the player's final points
  std::vector<LeagueRow> top;  // the first three rows of the final table
};

// The result as the record keeps it until it is seen, and back.
core::save::LeagueOutcome ToOutcome(const LeagueResult& result);
LeagueResult FromOutcome(const core::save::LeagueOutcome& outcome);

// The league's rules over the save record: the simulated table, the clock and the result. Knows no
// screen; LeagueManager shows it. The record and table outlive it.
class League {
 public:
  League(core::save::SaveGame& record, const LeagueTable& table, LeagueSettings settings);

  const LeagueSettings& settings() const { return settings_; }
  const LeagueTable& table() const { return *table_; }
  core::save::SaveGame& record() const { return *record_; }

  bool IsUnlocked() const;
  int CurrLeagueIndex() const;
  const LeagueInfo& CurrLeague() const;
  int PromotePos() const;
  int DemotePos() const;
  int TargetScore() const { return targetScore_; }
  // League points of one win; twice as many while a booster runs.
  int PointsPerWin(bool boosted) const { return settings_.scoresPerWin * (boosted ? 2 : 1); }

  // Starts the first league when none has run; true when it did (the caller saves and reports).
  bool StartIfFirst(engine::time::DateTime now);
  // Makes the bot rows from the saved names, completing them with fresh unique names; then the player's.
  void FillRows(const std::function<std::string()>& randomName, engine::time::DateTime now,
                bool reset = false);
  void SetPlayerName(std::string name);

  std::vector<LeagueRow>& rows() { return rows_; }
  const std::vector<LeagueRow>& rows() const { return rows_; }
  LeagueRow* Player();
  // Bot scores at `at`, then the player's from the record.
  void Refresh(engine::time::DateTime at);
  void RefreshBots(engine::time::DateTime at);
  // Descending score; the player first among equals, equal bots by name.
  void Sort();
  static void Sort(std::vector<LeagueRow>& rows);
  int PlayerIndex() const;

  engine::time::DateTime End() const;
  double RemainingSeconds(engine::time::DateTime now) const;
  // The first hour at which a bot passes the player, or the maximum date when none does in time.
  engine::time::DateTime EstimateOvertake(engine::time::DateTime now) const;

  // Ends the league at the player's place: moves the league index, adds a promotion's reward to the held
  // coins, keeps the result in the record until it is seen and starts the next league at `now`. The
  // caller saves.
  LeagueResult Finish(int pos, int winReward, engine::time::DateTime now);
  // Adds the promotion reward once more to the held coins; true the first time after a promotion only.
  bool DoubleReward(LeagueResult& result);

 private:
  int BaseTarget(int index) const;
  void StartNewLeague(int playerScore, engine::time::DateTime now);

  core::save::SaveGame* record_;
  const LeagueTable* table_;
  LeagueSettings settings_;
  int targetScore_ = 0;
  std::vector<LeagueRow> rows_;  // bots in creation order, then the player, until sorted
};

}  // namespace progression::leagues
