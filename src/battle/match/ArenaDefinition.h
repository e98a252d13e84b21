#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace battle::match {

// An upright box in arena coordinates (origin at the arena's spawn point), world units.
struct ArenaBox {
  float x = 0;       // centre
  float bottom = 0;  // lower edge
  float width = 1;
  float height = 1;
  glm::vec2 Centre() const { return {x, bottom + height / 2}; }
};

// The fight rules of an arena file "arenas/<name>.json": where the carts start, the walls that keep the
// fight in, the water line and the gates of battle sequences. Ground and scenery keys of the same file
// belong to the arena's look and are kept in `file` for it.
struct ArenaDefinition {
  std::string path;  // "arenas/<name>", without ".json"
  glm::vec2 playerSpawn{-2, 0};
  glm::vec2 enemySpawn{17, 0};
  std::optional<float> killingPlane;   // drowning height; riders use -9 without one
  ArenaBox leftWall{-12, -10, 1, 30};  // entrance side
  ArenaBox rightWall{32, -10, 1, 30};  // exit side
  std::optional<ArenaBox> stopper;     // removed at fight start
  std::optional<ArenaBox> bridge;      // to the next arena of a sequence, raised by AllowExit
  std::optional<ArenaBox> trigger;     // the entrance trigger
  float entranceDelay = 1;             // seconds from the first player piece in the trigger to the fight
  engine::json::Value file;

  // Throws engine::assets::AssetError naming the file and key.
  static ArenaDefinition Load(std::string_view path);
  static ArenaDefinition FromJson(std::string path, const engine::json::Value& value);
};

}  // namespace battle::match
