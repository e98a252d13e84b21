#pragma once
#include <functional>
#include <vector>

namespace progression::leaderboard {

// How the ranks to climb are spread over the levels that lead to the top: a designer curve on [0, 1].
class LeaderboardRankConfigModel {
 public:
  std::function<float(float)> rankPerLevelDistribution = [](float) { return 1.0f; };
  std::vector<float> rankIncreasePerLevel;
  bool isGenerated = false;

  // Generated once: each level i keeps curve(i / L) of an equal share and hands the rest out evenly to
  // the other levels, so the entries add up to L times the share. Later calls return the same array.
  const std::vector<float>& GenerateRanksPerLevel(int levelsToReachFirst, int totalRanksAmount);
};

}  // namespace progression::leaderboard
