/*
 * Adds a debugger screen that shows the offline level and moves it by one step, saving at once.
 * The label and both buttons look up the controller at each call, so they cope with a record that
 * is not loaded yet.
 */
#include "core/debug/OfflineEarningsDebuggerScreen.h"

#include <algorithm>
#include <memory>

#include "core/controller/GameController.h"
#include "core/save/SaveGame.h"

namespace core::debug {

namespace {

void ChangeLevel(int by) {
  auto* gc = controller::GameController::Inst();
  if (!gc || !gc->loadedData()) return;
  // Level 1 is the floor: a step of -1 from 1 gives max(1, 0) = 1.
  gc->data().lvlOffline = std::max(1, gc->data().lvlOffline + by);
  gc->Save();
}

}  // namespace

void OfflineEarningsDebuggerScreen::SetupScreen(services::Screen& screen) {
  screen.Label("Offline earnings level", [] {
    auto* gc = controller::GameController::Inst();
    return gc && gc->loadedData() ? std::to_string(gc->data().lvlOffline) : std::string("-");
  });
  screen.Button("Offline level +1", [] { ChangeLevel(1); });
  screen.Button("Offline level -1", [] { ChangeLevel(-1); });
}

void AddOfflineEarningsDebuggerScreen() {
  services::CustomDebugger::AddOnce<OfflineEarningsDebuggerScreen>();
}

}  // namespace core::debug
