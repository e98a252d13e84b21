/*
 * These tests check when a reward bubble appears and how much it is worth. The state is kept in
 * preferences, so a new BubbleCadence over the same ones stands for the next scene, while a bubble
 * that is due is remembered by the object itself.
 */
#include <gtest/gtest.h>

#include "meta/offers/BubbleCadence.h"
#include "platform/prefs/MemoryPreferences.h"

namespace meta::offers {
namespace {

struct BubbleFixture : ::testing::Test {
  platform::prefs::MemoryPreferences prefs;
  core::config::BubbleRewardConfig config;  // first at 2, then every 10 games
};

TEST_F(BubbleFixture, FirstAtTheThresholdOnTheDrawingScreenThenByInterval) {
  EXPECT_FALSE(BubbleCadence(prefs, config).TryShow(1, true, true));
  EXPECT_FALSE(BubbleCadence(prefs, config).TryShow(2, false, true));  // not on the drawing screen
  EXPECT_FALSE(prefs.HasKey(BubbleCadence::kIsActiveKey));
  BubbleCadence cadence(prefs, config);
  EXPECT_TRUE(cadence.TryShow(2, true, true));
  cadence.Popped(2);
  // The pop at game 2 starts the interval: 11 is nine games later and 12 is ten.
  EXPECT_FALSE(BubbleCadence(prefs, config).TryShow(11, true, true));
  EXPECT_TRUE(BubbleCadence(prefs, config).TryShow(12, true, true));
}

TEST_F(BubbleFixture, NoVideoStillPassesTheThreshold) {
  EXPECT_FALSE(BubbleCadence(prefs, config).TryShow(2, true, false));
  EXPECT_EQ(prefs.GetInt(BubbleCadence::kIsActiveKey), 1);
  // Counted from the last pop, of which there was none yet.
  EXPECT_FALSE(BubbleCadence(prefs, config).TryShow(9, true, true));
  // Once the first threshold is passed, the drawing screen is no longer required.
  EXPECT_TRUE(BubbleCadence(prefs, config).TryShow(10, false, true));
}

TEST_F(BubbleFixture, ADueBubbleStaysDueWithinItsSceneUntilPopped) {
  config.resetIntervalOnAppear = true;
  BubbleCadence cadence(prefs, config);
  ASSERT_TRUE(cadence.TryShow(2, true, true));
  EXPECT_TRUE(cadence.TryShow(2, true, true));  // a second start of the drawing screen
  cadence.Popped(2);
  EXPECT_FALSE(cadence.TryShow(2, true, true));
  // The interval now counts from the showing at game 2, so one game later is too soon.
  EXPECT_FALSE(BubbleCadence(prefs, config).TryShow(3, true, true));  // the next scene
}

TEST(BubbleValueTest, FloorPercentageAndRange) {
  EXPECT_EQ(BubbleValue(120, 50, 0, 0, 100), 120);
  // The last argument is the least value paid, so 20 is raised to 100.
  EXPECT_EQ(BubbleValue(20, 50, 0, 0, 100), 100);
  // Ten percent of 12345 is 1234.5, and the fraction is dropped.
  EXPECT_EQ(BubbleValue(20, 50, 12345, 10, 100), 1234);
  EXPECT_EQ(BubbleValue(20, 50, 2'000'000'000, 50, 100), 1'000'000'000);  // the product passes 2^31
  // Twice two billion does not fit an int, so the result stops at its largest value.
  EXPECT_EQ(BubbleValue(20, 50, 2'000'000'000, 200, 100), 2'147'483'647);
}

}  // namespace
}  // namespace meta::offers
