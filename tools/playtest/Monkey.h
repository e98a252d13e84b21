#pragma once
#include <cstdint>

#include "playtest/Script.h"

namespace playtest {

// `monkey N`: N random actions a player's finger could make — taps on what can be tapped now, taps and
// drags anywhere, and short waits — drawn from their own seeded generator.
void AddMonkeyStep(Runner& runner, uint64_t seed);

}  // namespace playtest
