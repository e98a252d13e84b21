#pragma once
#include "core/services/CustomDebugger.h"

namespace core::debug {

// Testers raise the offline-earnings level that only older records carry, to see the welcome-back panel
// on a new one.
class OfflineEarningsDebuggerScreen : public services::CustomDebugger {
 public:
  std::string GetTitle() const override { return "Offline earnings"; }
  int GetOrderIndex() const override { return 40; }
  void SetupScreen(services::Screen& screen) override;
};

// Once per process.
void AddOfflineEarningsDebuggerScreen();

}  // namespace core::debug
