#include "progression/panels/StreakChest.h"

#include <algorithm>

namespace progression::panels {

StreakChest::StreakChest(int winStreak, int maxOrbs)
    : orbs_(std::clamp(winStreak, 0, std::max(maxOrbs, 0))) {}

bool StreakChest::Boost() {
  if (Open()) return false;
  ++active_;
  return true;
}

bool StreakChest::ShouldOffer(bool lastRoundWon, bool chestLevel, bool alreadyShown) {
  return lastRoundWon && chestLevel && !alreadyShown;
}

}  // namespace progression::panels
