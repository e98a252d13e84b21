#pragma once
#include <string>

#include "engine/ui/Color.h"

namespace progression::leaderboard {

// One row of the global leaderboard. Ranks are shown as they are (1 is the top).
struct LeaderboardItemModel {
  std::string Flag;  // an emoji flag; empty for none
  int Rank = 0;
  int Score = 0;
  std::string Name;
  engine::ui::Color LeagueColor{1, 1, 1, 1};
};

}  // namespace progression::leaderboard
