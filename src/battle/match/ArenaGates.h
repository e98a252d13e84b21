#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

#include "engine/json/Json.h"

namespace battle::arena {
struct ArenaShape;
}

namespace battle::match {

// An upright box in arena coordinates (origin at the arena's spawn point), world units.
struct ArenaBox {
  float x = 0;       // centre
  float bottom = 0;  // lower edge
  float width = 1;
  float height = 1;
  glm::vec2 Centre() const { return {x, bottom + height / 2}; }
};

// The gates of an arena, the "gates" object of its file: a stopper that the fight start removes, the
// bridge to the next arena of a battle sequence and the entrance trigger. An arena file without gates
// gets a bridge and a trigger fitted to its walls, so every arena can serve in a sequence.
struct ArenaGates {
  std::optional<ArenaBox> stopper;
  std::optional<ArenaBox> bridge;
  std::optional<ArenaBox> trigger;
  float entranceDelay = 1;  // seconds from the first player piece in the trigger to the fight

  // Throws engine::assets::AssetError naming the file and key.
  static ArenaGates FromJson(const engine::json::Value& arenaFile, std::string_view file,
                             const arena::ArenaShape& shape);
  // The bridge from this arena's exit wall to the next arena's entrance, and a trigger inside the entrance.
  static ArenaGates Fitted(const arena::ArenaShape& shape);
};

}  // namespace battle::match
