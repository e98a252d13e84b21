/*
 * Maps the swinging arrow's angle to a zone and its multiplier, and decides when the dial shows
 * and how a stop is paid. The functions keep no state, so ArrowAngle's result can go straight into
 * ZoneAt.
 */
#include "meta/offers/RewardMultiplier.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace meta::offers::reward_multiplier {

float Entry(const std::vector<float>& multipliers, int entry) {
  if (multipliers.empty()) return 1;
  // Only the upper end is limited, so entry must not be negative.
  return multipliers[static_cast<size_t>(std::min(entry, static_cast<int>(multipliers.size()) - 1))];
}

Zone ZoneAt(float degrees, const std::vector<float>& multipliers) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360;
  if (a > 180) a -= 360;
  // The edges belong to the inner zone: exactly 22 is yellow and exactly 11 is green. 350 becomes
  // -10, also green.
  if (a < -kYellowEdge) return {"red", 0, Entry(multipliers, 0)};
  if (a > kYellowEdge) return {"red", 1, Entry(multipliers, 0)};
  if (a < -kGreenEdge) return {"yellow", 2, Entry(multipliers, 1)};
  if (a > kGreenEdge) return {"yellow", 3, Entry(multipliers, 1)};
  return {"green", 4, Entry(multipliers, 2)};
}

float ArrowAngle(float seconds, float legSeconds) {
  if (legSeconds <= 0) return -kSwing;
  const float legs = seconds / legSeconds;
  const int leg = static_cast<int>(std::floor(legs));
  const float t = legs - static_cast<float>(leg);
  // With 1-second legs, 1.25 seconds is a quarter into the way back: eased is 0.125, outward
  // 0.875, and the angle 24.75.
  const float eased = t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
  const float outward = leg % 2 == 0 ? eased : 1 - eased;
  return -kSwing + 2 * kSwing * outward;
}

std::string Caption(float mult) { return "x" + fmt::format("{}", mult); }

bool Armed(bool enabled, int winsAtStart, int showAfterXWins) {
  return enabled && winsAtStart > showAfterXWins;
}

std::string Payment(int skipits, bool inappsEnabled) {
  return skipits > 0 && inappsEnabled ? "skipit" : "rv";
}

}  // namespace meta::offers::reward_multiplier
