#pragma once
#include <cstdint>

#include "engine/json/Json.h"

namespace playtest {

// A remote configuration drawn from `seed`: every item of the game with each flag at random and each
// number at one of its extremes (zero, one, its default or far above it). Text and lists keep their
// defaults, so addresses stay as packaged. The same seed draws the same configuration.
engine::json::Value DrawConfig(uint64_t seed);

}  // namespace playtest
