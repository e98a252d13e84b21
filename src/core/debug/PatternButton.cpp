/*
 * Recognises a tap rhythm by judging the gap before each tap, and raises an event when the last
 * one fits.
 */
#include "core/debug/PatternButton.h"

#include "core/controller/GameController.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace core::debug {

void PatternButton::Start() {
  auto* gc = controller::GameController::Inst();
  if (!gc) return;
  Listen(gc->OnFightStart, [this] { object().SetActive(false); });
}

void PatternButton::OnButtonClicked() { OnButtonClicked(engine::time::Frame().time); }

void PatternButton::OnButtonClicked(double now) {
  const double gap = now - lastPressTime;
  if (gap > longPauseMaxThreshold || buttonPressCount == 0) {
    buttonPressCount = 1;
    lastPressTime = now;
    return;
  }
  // With three taps counted, this tap closes gap 2, the long one by default.
  const bool longExpected = buttonPressCount - 1 == longGapIndex;
  const bool fits =
      longExpected ? gap > longPauseMinThreshold && gap < longPauseMaxThreshold : gap <= shortPauseThreshold;
  // The tap that breaks the rhythm is not counted; the next one becomes the first.
  if (!fits) return ResetPattern();
  ++buttonPressCount;
  lastPressTime = now;
  if (buttonPressCount < kTaps) return;
  // Reset comes first, so handlers already find the count at 0.
  ResetPattern();
  onPatternDetected.Raise();
}

void PatternButton::ResetPattern() {
  buttonPressCount = 0;
  lastPressTime = 0;
}

}  // namespace core::debug
