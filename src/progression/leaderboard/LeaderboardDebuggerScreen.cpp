#include "progression/leaderboard/LeaderboardDebuggerScreen.h"

#include <memory>

#include "progression/leaderboard/LeaderboardView.h"

namespace progression::leaderboard {

void LeaderboardDebuggerScreen::SetupScreen(core::services::Screen& screen) {
  screen.Label("The global leaderboard climbs one level from the player's wins.");
  screen.Button("Show global leaderboard", [] {
    if (auto* view = LeaderboardView::inst.Get(); view && view->open) view->open();
  });
}

void AddLeaderboardDebuggerScreen() {
  static bool added = false;
  if (added) return;
  added = true;
  core::services::CustomDebugger::Add(std::make_unique<LeaderboardDebuggerScreen>());
}

}  // namespace progression::leaderboard
