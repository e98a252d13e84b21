#pragma once
#include <vector>

namespace battle::match {

// The feature values that the level choice reads once per scene load. The defaults are the built-in
// ones, so a test or a tool can build a level without a remote configuration.
struct LevelSettings {
  int gamesToBoss = 10;
  bool setsEnabled = false;
  int setsLength = 3;  // arenas and enemies in a battle sequence
  int startingPairsSet = 0;
  int blueprintsSet = 0;
  int arenaSet = 0;
  float overrideProbability = 0;
  float matchFirstLevelsTargetWinrate = 0;  // 0 or less keeps the predefined pairs as they are
  float matchSpread = 0.025f;
  float matchTargetWinRate = 0.7f;
  int matchBasedOnLastXFights = 10;
  bool revancheEnabled = false;
  bool bossFight = true;
  float extraBlueprintsProbability = 0;
  bool matchEnabled = false;
  bool hardEnemiesEnabled = false;
  int hardEnemiesStartFromXWins = 10;
  std::vector<int> hardEnemiesEveryXLevel{5, 9};

  // The values in force now; the built-in defaults when no feature configuration is registered.
  static LevelSettings FromFeatures();
};

}  // namespace battle::match
