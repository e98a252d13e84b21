#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace battle::match {

// One predefined first level: the blueprint the player draws on and the enemy that teaches one idea.
// Cart templates are named by path relative to the assets folder without ".json"; arenas by their file.
struct PredefinedPair {
  std::string player;
  std::string enemy;
  std::string enemyName;
  int flag = 0;
};

// An arena fixed for one level number (gamesWin + 1).
struct ArenaOverride {
  int levelNumber = 0;
  std::string arena;
};

// The level data of the fight scene: which arenas, blueprints, first levels and enemy templates the level
// choice may use. Loaded once per scene load; every reference is checked at load.
struct MatchContent {
  static constexpr std::string_view kFile = "match/levels.json";
  static constexpr std::string_view kBlueprintFolder = "Prefabs/Blueprints";
  static constexpr std::string_view kEnemyFolder = "Prefabs/Enemies";
  static constexpr std::string_view kStrongFolder = "Prefabs/StrongEnemies";
  static constexpr std::string_view kStrongNewFolder = "Prefabs/StrongEnemiesNew";

  std::vector<std::vector<std::string>> arenaSets;              // arena paths, by feature arenaSet
  std::vector<std::vector<ArenaOverride>> levelArenaOverrides;  // by the same set number
  std::vector<std::string> bossArenas;                          // by a boss template's arenaID
  std::vector<std::string> battleArenas;                        // arenas of battle sequences
  std::vector<std::vector<std::string>> blueprintSets;          // by feature blueprintsSet
  std::vector<std::string> extraBlueprints;
  std::vector<std::vector<PredefinedPair>> predefinedPairsSets;  // by feature startingPairsSet
  // Templates numbered from 0 without gaps in the three enemy folders.
  int enemyPrefabCount = 0;
  int enemyStrongPrefabCount = 0;
  int enemyStrongNewPrefabCount = 0;

  // Reads the level file and counts the enemy folders. Throws engine::assets::AssetError naming the file
  // and key of a missing field, an empty list or a reference to no file.
  static MatchContent Load(std::string_view file = kFile);
  // How many templates "<folder>/<prefix>0", "<prefix>1", ... exist without a gap.
  static int CountTemplates(std::string_view folder, std::string_view prefix);
};

// The last segment of a template path: "Prefabs/Enemies/EnemyCart_3" gives "EnemyCart_3".
std::string TemplateName(std::string_view path);

}  // namespace battle::match
