#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace battle::arena {

// A solid piece of ground: a convex outline in the fight plane (x right, y up; 3 to 8 points), extruded
// along z. Its top faces are grass, its sides earth.
struct GroundBlock {
  std::vector<glm::vec2> outline;
  float depth = 8;  // world units along z, centred on the fight plane
  glm::vec3 grassColor{0.48f, 0.85f, 0.42f};
  glm::vec3 earthColor{0.85f, 0.60f, 0.38f};
  float friction = 0.6f;
  bool overhead = false;  // a ceiling or side bound: carts meet it, but nothing is set down on it
};

// Scenery behind and around the arena, placed from a seed so that the file stays short.
struct SceneryDef {
  uint64_t seed = 1;
  int islands = 5;  // tree-topped islands far behind
  int trees = 3;    // per island
  int rocks = 6;    // beside the arena
  int clouds = 4;
  float farZ = 40;  // world units behind the fight plane where the islands start
};

// One fight ground as content: "arenas/<name>.json". Positions are relative to the arena's origin.
struct ArenaShape {
  std::string name;
  std::vector<GroundBlock> ground;
  glm::vec2 playerSpawn{-2, 0};
  glm::vec2 enemySpawn{17, 0};
  float leftWallX = -14;  // the side walls that keep the fight in, world x
  float rightWallX = 33;
  float wallHeight = 40;
  float killingPlaneY = -9;  // the drowning line and the water level
  SceneryDef scenery;

  static constexpr std::string_view kFolder = "arenas";
  // Throws engine::assets::AssetError naming the file and key of a missing or malformed value, or of a
  // block outline that is not convex or has too few or too many points.
  static ArenaShape Load(std::string_view file);
  // The packaged arena files, sorted.
  static std::vector<std::string> List();

  // The highest ground surface at x, or killingPlaneY when no block stands there; overhead blocks are
  // not ground to stand on.
  float GroundHeightAt(float x) const;
};

}  // namespace battle::arena
