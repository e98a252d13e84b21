#pragma once
#include "core/services/CustomDebugger.h"

namespace progression::leagues {

// Testers move the league's clock on by whole hours and give the player points, to reach a league's end
// or a place without playing days of rounds.
class LeagueDebuggerScreen : public core::services::CustomDebugger {
 public:
  static constexpr int kPoints = 10;  // points of one tap on the add button

  std::string GetTitle() const override { return "League"; }
  int GetOrderIndex() const override { return 44; }
  void SetupScreen(core::services::Screen& screen) override;
};

// Once per process.
void AddLeagueDebuggerScreen();

}  // namespace progression::leagues
