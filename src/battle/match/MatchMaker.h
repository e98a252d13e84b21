#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/SaveGame.h"
#include "engine/base/Random.h"

namespace battle::match {

// One row of the win-rate table: how often the player's blueprint beat that enemy template.
struct Matchup {
  std::string playerKey;  // blueprint name, as the player cart's object is named
  std::string enemyKey;   // enemy template path
  float winRate = 0;
};

// Picks enemies from the packaged table of measured win rates: near a wanted rate, or by the player's
// recent results about the target rate. Opponents met lately and blueprints used in the last two fights
// are left out. The table is read anew at every call; nothing is cached but the last prepared table.
class MatchMaker {
 public:
  static constexpr std::string_view kPath = "Data/winrates.tsv";
  static constexpr char kDivider = '\t';
  static constexpr int kRecentPlayers = 2;
  using RowFilter = std::function<bool(const Matchup&)>;
  // The table's text, or nullopt when it is missing.
  using TableSource = std::function<std::optional<std::string>()>;

  struct Inputs {
    std::vector<std::string> blueprints;  // names of the active blueprint set; empty: no set
    const core::save::SaveGame* history = nullptr;
    int lastXFights = 10;
    float targetWinRate = 0.7f;
  };

  MatchMaker(Inputs inputs, engine::base::Random& random, TableSource source = PackagedTable());

  // nullopt when the table or the blueprint set is missing.
  std::optional<std::vector<Matchup>> LoadFromCsv(const RowFilter& filter) const;
  std::optional<std::vector<Matchup>> LoadFromCsv(const std::string& playerKey) const;
  std::optional<std::vector<Matchup>> LoadFromCsv(float minWinRate, float maxWinRate) const;
  bool PrepareWinrateTable(const std::string& playerKey);
  std::optional<Matchup> FindEnemyByWinRate(const std::string& playerKey, float winRate, float randomSpread);
  std::optional<std::string> FindEnemyDDA(const std::string& playerKey, float randomSpread);
  std::optional<std::string> FindEnemyDDA(const std::string& playerKey, float current, float target,
                                          float randomSpread);
  const std::vector<Matchup>& winRateTable() const { return table_; }

  // The rate to ask for: the recent rate reflected about the target and scaled to the player's range.
  // A target at or outside an end of the range asks for the target itself.
  static float WantedWinRate(float current, float target, float min, float max);
  // Rows of the table text; blank and short lines are skipped, so is a line whose rate is no number
  // (with a warning naming its line).
  static std::vector<Matchup> Parse(std::string_view text);
  static TableSource PackagedTable();

 private:
  bool Recent(const Matchup& row) const;
  const Matchup& Nearest(float winRate) const;

  Inputs inputs_;
  engine::base::Random& random_;
  TableSource source_;
  std::vector<Matchup> table_;
};

}  // namespace battle::match
