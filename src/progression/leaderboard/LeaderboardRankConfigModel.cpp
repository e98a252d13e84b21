/*
 * Spreads a number of ranks over levels by a curve and keeps the first result, whatever arguments
 * later calls pass.
 */
#include "progression/leaderboard/LeaderboardRankConfigModel.h"

#include <algorithm>

namespace progression::leaderboard {

const std::vector<float>& LeaderboardRankConfigModel::GenerateRanksPerLevel(int levels, int totalRanks) {
  if (isGenerated) return rankIncreasePerLevel;
  isGenerated = true;
  rankIncreasePerLevel.assign(static_cast<size_t>(std::max(levels, 0)), 0.0f);
  if (levels < 1) return rankIncreasePerLevel;
  // Integer division drops the remainder: 100 ranks over 3 levels give a share of 33.
  const float share = static_cast<float>(totalRanks / levels);
  const float others = levels > 1 ? 1.0f / static_cast<float>(levels - 1) : 0.0f;
  for (int i = 0; i < levels; ++i) {
    // With 3 levels, a share of 30 and a curve value of 0.5, the level keeps 15 and the other two
    // get 7.5 each.
    const float c = rankPerLevelDistribution(static_cast<float>(i) / static_cast<float>(levels));
    for (int k = 0; k < levels; ++k)
      rankIncreasePerLevel[static_cast<size_t>(k)] += k == i ? c * share : (1 - c) * share * others;
  }
  return rankIncreasePerLevel;
}

}  // namespace progression::leaderboard
