#pragma once
#include <algorithm>
#include <glm/common.hpp>
#include <utility>
#include <vector>

#include "engine/ui/Color.h"

namespace engine::ui {

// Colours along 0..1, blended straight between keys; before the first key its colour, after the last
// the last's. Keys must be in ascending order of position.
struct Gradient {
  std::vector<std::pair<float, Color>> keys;

  Color At(float t) const {
    if (keys.empty()) return Color{1};
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
      const auto& [b, cb] = keys[i];
      if (t > b) continue;
      const auto& [a, ca] = keys[i - 1];
      return b > a ? glm::mix(ca, cb, (t - a) / (b - a)) : cb;
    }
    return keys.back().second;
  }
};

}  // namespace engine::ui
