#pragma once
#include <cstdint>
#include <string>

namespace arbo {

// How the contextual-signals SDK starts. The licence key is handed to that SDK only: never logged or
// shown.
struct ArboContextSDKConfiguration {
  bool enabled = true;
  std::string licenseKey;
  uint32_t delay = 150;  // milliseconds
};

}  // namespace arbo
