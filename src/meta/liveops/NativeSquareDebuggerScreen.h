#pragma once
#include "core/services/CustomDebugger.h"

namespace meta::liveops {

// Testers show and hide the native-ad square here: nothing in the game shows it by itself.
class NativeSquareDebuggerScreen : public core::services::CustomDebugger {
 public:
  std::string GetTitle() const override { return "Native Square"; }
  int GetOrderIndex() const override { return 46; }
  void SetupScreen(core::services::Screen& screen) override;
};

// Once per process.
void AddNativeSquareDebuggerScreen();

}  // namespace meta::liveops
