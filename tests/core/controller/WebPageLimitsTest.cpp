/*
 * Checks the two decisions behind showing a web page: whether enough games and seconds have
 * passed, and whether the page or an interstitial gets the turn. Both keep their counts in the
 * save record's intStorage, so a new WebPageLimits on the same record carries on from them.
 */
#include <gtest/gtest.h>

#include "core/controller/WebPageLimits.h"

namespace core::controller {
namespace {

using engine::time::DateTime;

struct WebPageFixture : ::testing::Test {
  save::SaveGame record;
  WebPageConfig config;
  DateTime now = DateTime::FromCivil(2026, 12, 29, 10);
  void SetUp() override {
    config.enabled = true;
    record.gamesWin = 5;
  }
};

TEST_F(WebPageFixture, FrequencySplitsTwoPagesInFive) {
  WebPageLimits limits(record, config);
  std::string shown;
  // Each call adds the frequency to a running total, and a full 1 gives a page: 0.4, 0.8, 1.2
  // (page, 0.2 left), 0.6, 1.0 (page, 0 left). The quarter run below therefore starts from 0.
  for (int i = 0; i < 5; ++i) shown += limits.PreferInterstitial() ? 'i' : 'p';
  EXPECT_EQ(shown, "iipip");
  EXPECT_EQ(record.intStorage[WebPageLimits::kAccumulatorKey], 0);
  config.frequency = 0.25f;
  WebPageLimits quarter(record, config);
  shown.clear();
  for (int i = 0; i < 4; ++i) shown += quarter.PreferInterstitial() ? 'i' : 'p';
  EXPECT_EQ(shown, "iiip");
}

TEST_F(WebPageFixture, EndsOfTheFrequencyLeaveTheAccumulator) {
  for (float f : {0.0f, 1.0f}) {
    config.frequency = f;
    WebPageLimits limits(record, config);
    EXPECT_EQ(limits.PreferInterstitial(), f == 0.0f);
    // Looked up with count, since operator[] would create the very key that must be absent.
    EXPECT_FALSE(record.intStorage.count(WebPageLimits::kAccumulatorKey));
  }
}

TEST_F(WebPageFixture, EligibleAfterEnoughGamesAndSeconds) {
  record.gamesWin = 4;
  EXPECT_FALSE(WebPageLimits(record, config).IsEligible(now));
  EXPECT_FALSE(record.intStorage.count(WebPageLimits::kGamesKey));  // nothing counted below the level
  record.gamesWin = 5;
  WebPageLimits limits(record, config);
  // Each call counts as one game, so the fifth is the first to pass.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(limits.IsEligible(now)) << i;
  EXPECT_TRUE(limits.IsEligible(now));  // never shown: no wait
  limits.MarkShown(now);
  // MarkShown restarts the game count, so four calls fail even after 120 seconds. The fifth has
  // the games but only 59 seconds, and the sixth passes at exactly 60.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(limits.IsEligible(now.AddSeconds(120)));
  EXPECT_FALSE(limits.IsEligible(now.AddSeconds(59)));
  EXPECT_TRUE(limits.IsEligible(now.AddSeconds(60)));
}

}  // namespace
}  // namespace core::controller
