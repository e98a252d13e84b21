#include "progression/leagues/LeagueDebuggerScreen.h"

#include <fmt/core.h>
#include <memory>

#include "core/save/SaveGame.h"
#include "engine/base/Log.h"
#include "progression/leagues/LeagueManager.h"

namespace progression::leagues {

namespace {

std::string Status() {
  const LeagueManager* m = LeagueManager::inst.Get();
  const League* l = m ? m->league() : nullptr;
  if (!l || !m->Unlocked()) return "The league is locked";
  return fmt::format("Place {} of {}, {} points, clock {:+} h", l->PlayerIndex() + 1, l->rows().size(),
                     l->record().playerLeagueScore, m->timeSkip() / 3600);
}

}  // namespace

void LeagueDebuggerScreen::SetupScreen(core::services::Screen& screen) {
  // The screen outlives its buttons' presses: it is replaced only when another tab is shown.
  screen.Label("League", [] { return Status(); });
  // The skip button's caption answers each press; the handle exists only once the button is made.
  auto skip = std::make_shared<core::services::DebugButtonWithInputField*>(nullptr);
  *skip = &screen.ButtonWithInput("Skip hours", "Hours", [&screen, skip](const std::string& text) {
    LeagueManager* m = LeagueManager::inst.Get();
    std::string error = "No league in this scene";
    const bool skipped = m && m->TimeSkip(text, &error);
    if (!skipped) engine::base::Log::Warning("League time skip refused: {}", error);
    if (*skip) (*skip)->SetTitle(skipped ? "Skip hours" : error);
    screen.RefreshWidgets();
  });
  screen.Button(fmt::format("Add {} points", kPoints), [&screen] {
    if (LeagueManager* m = LeagueManager::inst.Get()) m->AddPlayerScore(kPoints);
    screen.RefreshWidgets();
  });
}

void AddLeagueDebuggerScreen() { core::services::CustomDebugger::AddOnce<LeagueDebuggerScreen>(); }

}  // namespace progression::leagues
