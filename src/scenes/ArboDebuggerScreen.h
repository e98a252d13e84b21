#pragma once
#include <string>

#include "core/services/CustomDebugger.h"

namespace core::debug {

// The ad network's screen of the SDK's debug panel: whether it runs, its test-ads and debug-mode
// switches (stored, and sent at once), and a copy of the plug-in's state text.
class ArboDebuggerScreen : public services::CustomDebugger {
 public:
  bool ReSetupScreenOnShown() const override { return true; }
  std::string GetTitle() const override { return "ARBO Debugger"; }
  int GetOrderIndex() const override { return 0; }
  void SetupScreen(services::Screen& screen) override;

 private:
  bool isTestAdsEnabled = false;
  bool isDebugModeEnabled = false;
};

// The contextual-signals wrapper's screen: its state, configuration (never the key) and latest signals.
class ArboContextSDKDebuggerScreen : public services::CustomDebugger {
 public:
  bool ReSetupScreenOnShown() const override { return true; }
  std::string GetTitle() const override { return "ContextSDK Debugger"; }
  int GetOrderIndex() const override { return 0; }
  void SetupScreen(services::Screen& screen) override;
};

}  // namespace core::debug
