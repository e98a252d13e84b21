/*
 * Adds a debug page with a button that opens the global leaderboard.
 */
#include "progression/leaderboard/LeaderboardDebuggerScreen.h"

#include <memory>

#include "progression/leaderboard/LeaderboardView.h"

namespace progression::leaderboard {

void LeaderboardDebuggerScreen::SetupScreen(core::services::Screen& screen) {
  screen.Label("The global leaderboard climbs one level from the player's wins.");
  screen.Button("Show global leaderboard", [] {
    // Looked up at press time, so without a view or a bound `open` the press does nothing.
    if (auto* view = LeaderboardView::inst.Get(); view && view->open) view->open();
  });
}

void AddLeaderboardDebuggerScreen() { core::services::CustomDebugger::AddOnce<LeaderboardDebuggerScreen>(); }

}  // namespace progression::leaderboard
