#pragma once
#include <vector>

#include "engine/audio/Recipe.h"

namespace engine::audio {

// Renders a recipe into mono samples at its sample rate. Variant 0 is the recipe itself, 1..n its
// variants. The same recipe and variant give the same samples on every run.
std::vector<float> Synthesize(const Recipe& recipe, int variant = 0);

}  // namespace engine::audio
