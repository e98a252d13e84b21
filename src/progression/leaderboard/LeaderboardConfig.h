#pragma once

namespace progression::leaderboard {

// The package's own settings record; nothing reads it yet.
struct LeaderboardConfig {
  bool isEnabled = false;
  int gamesWonUntilNumberOne = 30;
  int rankDecreaseOnAppOpenWhenNumberOne = 15;
  int startRank = 15000;
};

}  // namespace progression::leaderboard
