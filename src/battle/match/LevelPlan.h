#pragma once
#include <string>
#include <vector>

#include "core/save/PairPlayerEnemy.h"

namespace battle::match {

enum class LevelKind { sequence, firstLevel, boss, revenge, extraBlueprint, matchmaking, random };

// Arenas of a battle sequence stand this far apart along +x, in world units.
inline constexpr float kSequenceArenaSpacing = 74;
// Every arena and enemy of a sequence is built when the fight starts, so a longer one is refused: a
// million would take gigabytes, and arenas that far along +x lose their walls to float rounding.
inline constexpr int kMaxSequenceLength = 10;

struct ArenaPlan {
  std::string path;   // arena template
  int arenaSet = -1;  // recorded for a revenge; -1 when not taken from a set
  int arenaIndex = -1;
  float offsetX = 0;  // from the arena spawn point
};

enum class EnemyLook { random, saved, asTemplate };

struct EnemyPlan {
  std::string path;  // cart template
  std::string id;    // Cart.id: the path, "predefEnemy_" + name, "boss " + number
  std::string nickname;
  int flag = -1;  // 0..5 shows a flag; -1 none
  int arena = 0;  // the arena of the level whose enemy spawn point it starts at
  EnemyLook look = EnemyLook::random;
  core::save::PairPlayerEnemy saved;  // the look to restore when look is saved
};

struct PlayerPlan {
  std::string path;  // blueprint template; its last segment names the cart object
  int index = -1;    // Cart.index
  bool empty() const { return path.empty(); }
};

// What the level choice decided: built by the level manager in this order (arenas, enemies, player).
struct LevelPlan {
  LevelKind kind = LevelKind::random;
  bool isBossLevel = false;
  std::vector<ArenaPlan> arenas;
  std::vector<EnemyPlan> enemies;
  PlayerPlan player;
};

}  // namespace battle::match
