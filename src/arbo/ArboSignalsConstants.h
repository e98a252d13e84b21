#pragma once
#include <cstddef>

namespace arbo {

struct ArboSignalsConstants {
  static constexpr size_t SESSION_CAPACITY = 20;  // ads in each history list
  static constexpr const char* PluginVersion = "2.0.3";
};

}  // namespace arbo
