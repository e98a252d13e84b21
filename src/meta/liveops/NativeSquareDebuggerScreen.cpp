/*
 * Builds a debug page that shows the feature's flag and drives the native square by hand.
 */
#include "meta/liveops/NativeSquareDebuggerScreen.h"

#include <memory>

#include "meta/liveops/NativeSquareController.h"

namespace meta::liveops {

void NativeSquareDebuggerScreen::SetupScreen(core::services::Screen& screen) {
  screen.Label("Feature NativeSquare",
               [] { return std::string(NativeSquareController::IsEnabled() ? "on" : "off"); });
  screen.Button("Show native square", [] {
    // The controller is looked up at each press, so the button does nothing while there is none.
    if (auto* square = NativeSquareController::Instance()) square->Show();
  });
  screen.Button("Hide native square", [] {
    if (auto* square = NativeSquareController::Instance()) square->Hide();
  });
}

void AddNativeSquareDebuggerScreen() {
  core::services::CustomDebugger::AddOnce<NativeSquareDebuggerScreen>();
}

}  // namespace meta::liveops
