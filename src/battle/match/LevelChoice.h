#pragma once
#include <string>
#include <vector>

#include "battle/match/LevelPlan.h"
#include "battle/match/LevelSettings.h"
#include "battle/match/MatchContent.h"
#include "battle/match/MatchMaker.h"
#include "battle/match/OpponentNames.h"
#include "battle/match/TemplateCatalog.h"
#include "core/save/PairPlayerEnemy.h"
#include "engine/base/Random.h"

namespace battle::match {

// The rule that decides what the coming round is: a fixed list of rules read in order (battle sequence,
// first levels, boss, revenge, extra blueprint, matchmaking, random), then a completion step that fills in
// a missing enemy or player. It only plans; the level manager builds the plan. All references it holds
// must outlive it.
class LevelChoice {
 public:
  LevelChoice(const MatchContent& content, LevelSettings settings, const TemplateCatalog& templates,
              const OpponentNames& names, engine::base::Random& random);

  // gamesWin: rounds won so far (the level number is gamesWin + 1). revenge: the saved pending revenge,
  // or null.
  LevelPlan Choose(int gamesWin, const core::save::PairPlayerEnemy* revenge);
  // The fight history that matchmaking leaves out recent opponents by, and the win-rate table; by default
  // no history and the packaged table. The record must outlive the choice.
  void UseMatchData(const core::save::SaveGame* history,
                    MatchMaker::TableSource table = MatchMaker::PackagedTable());

  static bool BossFightCondition(int gamesWin, const LevelSettings& settings);
  bool IsHardEnemyLevel(int gamesWin) const;
  // Draws one value: whether this level gets an extra blueprint.
  bool ExtraBlueprintsCondition();
  // The active sets, the first one (with a warning) when the feature points outside.
  const std::vector<PredefinedPair>& ActivePredefinedPairs() const;
  const std::vector<std::string>& ActiveBlueprintSet() const;
  const LevelSettings& settings() const { return settings_; }

 private:
  void InitEnemySequence(int seqLength);
  void InitVeryFirstLevel();
  void TryMatchupForFirstLevels(int gamesWin);
  bool InitBossLevel(int gamesWin);
  void InitRevancheLevel(const core::save::PairPlayerEnemy& saved, int gamesWin);
  void InitExtraBlueprint(int gamesWin);
  void InitMatchmakingLevel(int gamesWin);
  void InitRandomLevel(int gamesWin);
  void EnsurePlayerAndEnemyInitialized(int gamesWin);

  ArenaPlan InitDefaultArena(int gamesWin);
  EnemyPlan InitRandomEnemy(bool hard, int arena = 0);
  EnemyPlan InitEnemy(std::string path, std::string nickname, std::string id, int flag, int arena = 0);
  PlayerPlan InitPlayer(int blueprintIndex) const;
  PlayerPlan InitPlayer(const std::string& path, int index) const;
  PlayerPlan InitRandomPlayer();
  int ArenaSetIndex() const;
  int SequenceLength() const;
  MatchMaker Matcher();
  std::optional<EnemyPlan> InitMatchEnemy(const std::optional<std::string>& enemyId, std::string nickname);

  const MatchContent& content_;
  LevelSettings settings_;
  const TemplateCatalog& templates_;
  const OpponentNames& names_;
  engine::base::Random& random_;
  LevelPlan plan_;
  const core::save::SaveGame* history_ = nullptr;
  MatchMaker::TableSource table_ = MatchMaker::PackagedTable();
};

}  // namespace battle::match
