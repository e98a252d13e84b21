/*
 * Holds the rules of the win-streak chest without any drawing: the tap count, the offer condition,
 * the layout of the rewards and their log text.
 */
#include "progression/panels/StreakChest.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <utility>

namespace progression::panels {

// The inner max keeps the upper bound from falling below the lower, which std::clamp requires. A
// streak of 14 with 10 orbs gives 10.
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

std::vector<glm::vec2> StreakChest::RewardSpots(int count, float radius) {
  std::vector<glm::vec2> spots;
  if (count <= 0) return spots;
  // Seven tiles at radius 300 land on a circle of 330.
  const float r = count > 5 ? radius * (1 + 0.05f * static_cast<float>(count - 5)) : radius;
  for (int i = 0; i < count; ++i) {
    const float theta = glm::radians(360.0f / static_cast<float>(count) * static_cast<float>(i));
    // The sine is negated because y points down: of four tiles the second lands above the chest.
    spots.emplace_back(r * std::cos(theta), -r * std::sin(theta));
  }
  return spots;
}

std::string StreakChest::Describe(const std::vector<std::string>& parts) {
  // A list rather than a map, since a map would sort by id and lose the order of arrival.
  std::vector<std::pair<std::string, int>> groups;
  for (const std::string& id : parts) {
    auto it = std::find_if(groups.begin(), groups.end(), [&id](const auto& g) { return g.first == id; });
    if (it == groups.end()) {
      groups.emplace_back(id, 1);
    } else {
      ++it->second;
    }
  }
  std::string out;
  for (const auto& [id, n] : groups) {
    if (!out.empty()) out += ", ";
    out += id + "(" + std::to_string(n) + ")";
  }
  return out;
}

}  // namespace progression::panels
