#pragma once
#include "core/services/CustomDebugger.h"

namespace progression::leaderboard {

// Testers open the global leaderboard here: nothing in the round flow calls it.
class LeaderboardDebuggerScreen : public core::services::CustomDebugger {
 public:
  std::string GetTitle() const override { return "Leaderboard"; }
  int GetOrderIndex() const override { return 45; }
  void SetupScreen(core::services::Screen& screen) override;
};

// Once per process.
void AddLeaderboardDebuggerScreen();

}  // namespace progression::leaderboard
