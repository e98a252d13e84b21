#pragma once
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"

namespace battle::arena {

// Adds the "modifiers" of an arena file under the arena's root: ring gravity, alternating or no gravity,
// an elevator, a rocking deck, a drifting boat, a killing floor, the remote physics settings, the closing
// walls' start markers, spinning rollers and destructible walls. Each entry names its "type"; positions are
// relative to the arena's origin. Throws engine::assets::AssetError naming the file and key of a bad entry.
class ArenaModifiers {
 public:
  static void Build(engine::scene::Object& root, const engine::assets::Reader& arenaFile);
  static void BuildOne(engine::scene::Object& root, const engine::assets::Reader& entry);
};

}  // namespace battle::arena
