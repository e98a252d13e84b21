#pragma once
#include <vector>

#include "engine/base/Watch.h"

namespace arbo {

class ArboSdk;

// Read-outs of the last publisher signals for test tools: "arbo.signals.<member>" for numbers and
// texts, ".size" of lists and objects, "arbo.signals.keys" (the members in order),
// "arbo.signals.shown_ad.<member>" (the ad shown last this session), and "arbo.initialized".
class ArboWatches {
 public:
  explicit ArboWatches(ArboSdk& sdk);

 private:
  std::vector<engine::base::Watch::Handle> handles_;
};

}  // namespace arbo
