#include "core/debug/PatternButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace core::debug {
namespace {

// Taps at the given game times; how many times the rhythm was recognised.
int Detections(const std::vector<double>& taps) {
  PatternButton button;  // long gap third: tap tap tap … tap tap
  int detected = 0;
  auto s = button.onPatternDetected.Subscribe([&] { ++detected; });
  for (double t : taps) button.OnButtonClicked(t);
  return detected;
}

TEST(PatternButtonTest, RecognisesOnlyTheRhythmWithItsOneLongGap) {
  EXPECT_EQ(Detections({10, 10.2, 10.4, 11.4, 11.6}), 1);
  EXPECT_EQ(Detections({10, 10.2, 10.4, 10.6, 10.8}), 0);  // all gaps short
  EXPECT_EQ(Detections({10, 11, 11.2, 11.4, 11.6}), 0);    // the long gap in the wrong place
  EXPECT_EQ(Detections({10, 10.2, 10.4, 10.6, 11.6}), 0);
  EXPECT_EQ(Detections({10, 10.2, 10.4, 10.5, 10.7}), 0);  // the long gap too short
  // Ten taps in the rhythm raise it twice; a miss in between starts over.
  EXPECT_EQ(Detections({10, 10.2, 10.4, 11.4, 11.6, 20, 20.2, 20.4, 21.4, 21.6}), 2);
  EXPECT_EQ(Detections({10, 10.2, 10.4, 10.6, 20, 20.2, 20.4, 21.4, 21.6}), 1);
}

TEST(PatternButtonTest, AWaitLongerThanTheLongestPauseMakesATheFirstTapOfANewAttempt) {
  PatternButton button;
  button.OnButtonClicked(10);
  button.OnButtonClicked(10.2);
  button.OnButtonClicked(15);  // a break: counts as the first tap again
  EXPECT_EQ(button.buttonPressCount, 1);
  EXPECT_DOUBLE_EQ(button.lastPressTime, 15);
  EXPECT_EQ(Detections({10, 10.2, 15, 15.2, 15.4, 16.4, 16.6}), 1);
  button.OnButtonClicked(16);  // a gap that is neither short nor long resets, and is not counted
  EXPECT_EQ(button.buttonPressCount, 0);
  EXPECT_DOUBLE_EQ(button.lastPressTime, 0);
}

}  // namespace
}  // namespace core::debug
