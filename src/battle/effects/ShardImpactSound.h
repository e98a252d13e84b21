#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace battle::effects {

// A stone drop where a shard first lands on the ground, with feature `newStoneDrops` on; each shard
// sounds once. Its Debris reports the landings.
class ShardImpactSound : public engine::scene::Comp<ShardImpactSound> {
 public:
  static constexpr std::string_view kGroundTag = "Ground";

  std::string stoneDrop = "stoneDrop";
  // The number after the name is drawn from x up to, not including, y: stoneDrop1 to stoneDrop6.
  glm::ivec2 stoneDropSoundRange{1, 7};
  bool hasPlayedSound = false;

  // The shard touched an object with this tag.
  void OnContact(std::string_view otherTag);
};

}  // namespace battle::effects
