/*
 * Checks how time away from the game turns into coins. The tests put a claim time in the
 * preferences, call Open with a later moment, and read the returned visit, the coins from Claim or
 * the stored text. Because the claim time lives in the preferences, a second OfflineEarnings on
 * the same store carries on from the first.
 */
#include <gtest/gtest.h>

#include "meta/offers/OfflineEarnings.h"
#include "platform/prefs/MemoryPreferences.h"

namespace meta::offers {
namespace {

using engine::time::DateTime;

constexpr double kOffset = 3600;  // local time one hour ahead of UTC
const DateTime kStart = DateTime::FromCivil(2026, 12, 29, 10);

struct OfflineEarningsFixture : ::testing::Test {
  platform::prefs::MemoryPreferences prefs;
  OfflineEarnings earnings{prefs, kOffset};
  void ClaimedAt(DateTime t) { earnings.SaveLastTimeOpened(t); }
};

// Coins are whole hours × 10 × the first argument of Open: 5 h 59 min at 3 gives 5 × 30 = 150, and
// 20 h is cut to 8 × 30 = 240. Exactly 3600 seconds offers nothing; one second more pays the first
// hour.
TEST_F(OfflineEarningsFixture, PaysWholeHoursCappedAtEight) {
  struct Case {
    double awaySeconds;
    bool panel;
    int coins;
  } cases[] = {{3600, false, 0}, {3601, true, 30}, {5 * 3600 + 59 * 60, true, 150}, {20 * 3600, true, 240}};
  for (const auto& c : cases) {
    ClaimedAt(kStart);
    const auto visit = earnings.Open(3, true, kStart.AddSeconds(c.awaySeconds));
    EXPECT_EQ(visit.panel, c.panel) << c.awaySeconds;
    EXPECT_EQ(visit.rewardCoins, c.coins) << c.awaySeconds;
    EXPECT_TRUE(visit.welcome);  // the welcome line is filled either way
  }
  // Claim pays for the last Open, the 20-hour case, and true triples it: 3 × 240 = 720.
  EXPECT_EQ(earnings.Claim(true, kStart.AddSeconds(20 * 3600)), 720);
}

TEST_F(OfflineEarningsFixture, NoPanelForANewRecordOrOutsideTheCohorts) {
  ClaimedAt(kStart);
  // Nine hours is past the cap, so only the first argument, 1, can hold the panel back here.
  EXPECT_FALSE(earnings.Open(1, true, kStart.AddSeconds(9 * 3600)).panel);
  const auto visit = earnings.Open(3, false, kStart.AddSeconds(9 * 3600));
  EXPECT_FALSE(visit.panel);
  EXPECT_FALSE(visit.welcome);
  EXPECT_TRUE(OfflineEarnings::InCohort("garage"));
  EXPECT_TRUE(OfflineEarnings::InCohort("combinedSoundsMulti"));
  EXPECT_FALSE(OfflineEarnings::InCohort("Default"));
}

TEST_F(OfflineEarningsFixture, AClaimPaysOnceAndRestartsTheHour) {
  ClaimedAt(kStart);
  const DateTime later = kStart.AddSeconds(4 * 3600);
  earnings.Open(2, true, later);
  EXPECT_EQ(earnings.Claim(false, later), 80);
  EXPECT_EQ(earnings.Claim(true, later), 0);  // a second tap on the same panel
  // A fresh object sees the claim through the store: half an hour after it is too soon, two hours
  // is enough.
  OfflineEarnings next(prefs, kOffset);
  EXPECT_FALSE(next.Open(2, true, later.AddSeconds(1800)).panel);
  EXPECT_TRUE(next.Open(2, true, later.AddSeconds(7200)).panel);
}

TEST_F(OfflineEarningsFixture, FirstStartStoresNowAndOffersTheFullCap) {
  const auto visit = earnings.Open(3, true, kStart);
  EXPECT_TRUE(visit.panel);
  EXPECT_EQ(visit.rewardCoins, 240);
  ASSERT_TRUE(prefs.GetString(OfflineEarnings::kLastTimeOpenedKey));
  // The first Open stored kStart, so a minute later there is no second full cap.
  EXPECT_FALSE(OfflineEarnings(prefs, kOffset).Open(3, true, kStart.AddSeconds(60)).panel);
}

TEST_F(OfflineEarningsFixture, UnreadableTimeCountsAsNoClaim) {
  for (const char* text : {"", "soon", "12x", "638500000000000000"}) {  // the last lacks the local flag
    prefs.SetString(OfflineEarnings::kLastTimeOpenedKey, text);
    // Each bad text gives the full cap, 8 × 20 = 160, and is replaced by the current time.
    EXPECT_EQ(earnings.Open(2, true, kStart).rewardCoins, 160) << text;
    EXPECT_EQ(OfflineEarnings::Decode(*prefs.GetString(OfflineEarnings::kLastTimeOpenedKey), kOffset),
              kStart);
  }
}

TEST(OfflineEarningsEncoding, LocalTimeRoundTripsAsNegativeUtcTicks) {
  const std::string text = OfflineEarnings::Encode(kStart, kOffset);
  EXPECT_EQ(text[0], '-');  // the local flag is the top bit
  const int64_t bits = std::stoll(text);
  // The mask drops the two top bits and leaves the UTC ticks, one hour less than the local time.
  EXPECT_EQ(bits & 0x3FFFFFFFFFFFFFFF, kStart.ticks - 3600 * DateTime::kTicksPerSecond);
  EXPECT_EQ(OfflineEarnings::Decode(text, kOffset), kStart);
  EXPECT_EQ(OfflineEarnings::Decode(OfflineEarnings::Encode(DateTime::Min(), kOffset), kOffset),
            DateTime::Min());
}

}  // namespace
}  // namespace meta::offers
