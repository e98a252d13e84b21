#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/services/CustomDebugger.h"

namespace seasonal::core {
class SeasonalEventService;
}

namespace seasonal::adapters {

// Testers' controls of the seasonal event in the debug panel: the live state, the event clock, tokens
// and days, the loss and end states, recovery, the grand prize, the pop-ups and a wipe.
class SeasonalEventsCustomDebugger : public ::core::services::CustomDebugger {
 public:
  static constexpr const char* Title = "Seasonal event controls";
  static constexpr const char* DebugPlacement = "debug";

  bool ReSetupScreenOnShown() const override { return true; }
  std::string GetTitle() const override { return Title; }
  int GetOrderIndex() const override { return 2; }
  void SetupScreen(::core::services::Screen& screen) override;

  // The actions, also for tests. Each sets the last action and refreshes the screen.
  void ShiftDays(int n);
  void SkipToLastDay();
  void SkipPastEnd();
  void BackToRealClock();
  void AddTokens(int n);
  bool CompleteToday();
  void CompleteWholeStreak();
  void ForceStreakLost();
  void ForceTimeOut();
  void RecoverStreak();
  void DeclineRecovery();
  void ClaimGrandPrize();
  void ResetIntroFlag();
  void WipeAllProgress();
  // The full type name of the first other screen that is this one again (same short name or title): an
  // old copy that still ships.
  static std::optional<std::string> DuplicateOf(
      const ::core::services::CustomDebugger* self,
      const std::vector<::core::services::CustomDebugger*>& screens);
  const std::string& LastAction() const { return lastAction_; }
  std::string Flags() const;
  std::string ReasonForNoProgress() const;

 private:
  void SetAction(std::string text);
  void Status(::core::services::Screen& screen);
  std::string lastAction_ = "-";
  std::function<void()> refresh_;
  bool suppressRefresh_ = false;
};

}  // namespace seasonal::adapters
