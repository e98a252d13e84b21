/*
 * Checks the arithmetic of the ranking climb, then its stored progress and the flags beside the
 * names. RankingRules works without state: a step is taken from a rank, and the rows between the
 * old and the new place are built from it. RankingProgress puts these rules to work on
 * preferences, which outlive a launch, and on ThisRun, which doesn't. The two together decide when
 * a player who reached the top drops back.
 */
#include "progression/ranking/RankingRules.h"

#include <gtest/gtest.h>

#include "platform/prefs/MemoryPreferences.h"
#include "progression/ranking/CountryCodes.h"
#include "progression/ranking/RankingProgress.h"

namespace progression::ranking {
namespace {

// The climb starts from 12000, so ten steps are 1200 each and the first ends at 10800. Ranks rise
// by one per row downwards: the start row 64 is 54 rows below the player's row 10 and holds 10800
// + 54 = 10854.
TEST(RankingRules, FirstShowingStartsAtRow64AndScrollsToThePlayersPlace) {
  const int step = RankingRules::Step(10);
  ASSERT_EQ(step, 1200);
  const int rank = RankingRules::NextRank(0, false, step);
  EXPECT_EQ(rank, 10800);
  const ClimbRows climb = RankingRules::Climb(100, 20, rank, false);
  ASSERT_EQ(climb.rows.size(), 74u);
  EXPECT_EQ(climb.startRow, 64);
  EXPECT_EQ(climb.rows[64].rank, 10854);
  EXPECT_EQ(climb.playerRow, 10);
  EXPECT_EQ(climb.rows[10].rank, 10800);
  EXPECT_EQ(climb.rows[10].points, 120);  // the player's own total sits on the player's row
  EXPECT_GT(climb.rows[0].points, climb.rows[10].points);
}

TEST(RankingRules, StepsAndTheTop) {
  EXPECT_EQ(RankingRules::Step(0), 0);
  EXPECT_EQ(RankingRules::NextRank(0, false, 0), 12000);
  const int step = RankingRules::Step(7);
  // 12000 / 7 is cut down to 1714, and seven steps cover 11998, which leaves rank 2. Rank 0
  // without the flag means no climb yet and counts from 12000; with the flag it counts from 0.
  EXPECT_EQ(step, 1714);
  int rank = 0;
  for (int i = 0; i < 7; ++i) rank = RankingRules::NextRank(rank, false, step);
  EXPECT_EQ(rank, 2);
  EXPECT_LE(RankingRules::NextRank(rank, false, step), 0);
  EXPECT_EQ(RankingRules::NextRank(0, true, step), -step);  // after the drop back the climb restarts at 0
}

TEST(RankingRules, NoRowAboveTheTopAndNoNegativePoints) {
  const ClimbRows near = RankingRules::Climb(50, 10, 5, false);
  ASSERT_FALSE(near.rows.empty());
  EXPECT_EQ(near.rows.front().rank, 1);
  EXPECT_EQ(near.rows[static_cast<size_t>(near.playerRow)].rank, 5);
  EXPECT_LT(near.startRow, static_cast<int>(near.rows.size()));
  const ClimbRows top = RankingRules::TopList(100);
  ASSERT_EQ(top.rows.size(), 74u);
  EXPECT_EQ(top.rows[0].points, 102);
  EXPECT_EQ(top.rows[1].points, 100);
  for (const auto& row : top.rows) EXPECT_GE(row.points, 0);
  // The list is long enough for the points to run out, so the floor at 0 is really reached.
  EXPECT_EQ(top.rows.back().points, 0);
}

TEST(RankingRules, BurstDirections) {
  EXPECT_TRUE(RankingRules::BurstDirections(0).empty());
  const auto one = RankingRules::BurstDirections(1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_FLOAT_EQ(one[0].first, 1);
  // Four directions are 90 degrees apart, starting at (1, 0). Sines and cosines don't land exactly
  // on 0 and 1, hence the tolerance.
  const auto four = RankingRules::BurstDirections(4);
  EXPECT_NEAR(four[1].second, 1, 1e-6);
  EXPECT_NEAR(four[2].first, -1, 1e-6);
  EXPECT_NEAR(four[3].second, -1, 1e-6);
}

// The payout doubles twice, 7 to 14 to 28, and the third video pays 28 again before the offer is
// used up.
TEST(DoubleOffer, TheLabelShowsWhatTheVideoPays) {
  DoubleOffer offer(7);
  EXPECT_EQ(offer.NextPayout(), 14);
  EXPECT_EQ(offer.Watch(), 14);
  EXPECT_EQ(offer.NextPayout(), 28);
  EXPECT_EQ(offer.Watch(), 28);
  EXPECT_FALSE(offer.Exhausted());
  EXPECT_EQ(offer.NextPayout(), 28);
  EXPECT_EQ(offer.Watch(), 28);
  EXPECT_TRUE(offer.Exhausted());
}

class RankingProgressTest : public ::testing::Test {
 protected:
  // ThisRun is static and shared by all tests in the process, so it is cleared before and after
  // each one.
  void SetUp() override { RankingProgress::ThisRun() = {}; }
  void TearDown() override { RankingProgress::ThisRun() = {}; }
  // Has to come before progress, which is built from it.
  platform::prefs::MemoryPreferences prefs;
  RankingProgress progress{prefs};
};

TEST_F(RankingProgressTest, PointsAreStoredWhenTheClimbStarts) {
  // Open already stores the new rank, 12000 - 4000 = 8000, while the points are added by Climb.
  const int rank = progress.Open(4000);
  EXPECT_EQ(rank, 8000);
  EXPECT_EQ(progress.Rank(), 8000);
  progress.Climb(30, rank);
  EXPECT_EQ(progress.Points(), 30);
  progress.Climb(60, progress.Rank() - 4000);
  EXPECT_EQ(progress.Points(), 90);
  EXPECT_EQ(progress.Rank(), 4000);
}

TEST_F(RankingProgressTest, ReachingTheTopAndTheDropAtTheNextLaunch) {
  prefs.SetInt(RankingProgress::kRankKey, 100);
  // 100 - 4000 lies above the top, so Climb settles on rank 1 and marks the top as reached.
  EXPECT_EQ(progress.Climb(0, progress.Open(4000)), 1);
  EXPECT_TRUE(progress.ReachedTop());
  EXPECT_TRUE(RankingProgress::ThisRun().playerOnTop);
  progress.ApplyLaunchDrop(4000, 2);  // same run: nothing
  EXPECT_EQ(progress.Rank(), 1);
  // Clearing the run's state while the preferences stay is what a restart looks like to this code.
  RankingProgress::ThisRun() = {};  // a new launch
  progress.ApplyLaunchDrop(4000, 2);
  EXPECT_EQ(progress.Rank(), 8000);
  EXPECT_FALSE(progress.ReachedTop());
}

// Upper and lower case give the same flag, and a code that isn't exactly two letters gives an
// empty string.
TEST(CountryCodes, FlagsFromCodes) {
  EXPECT_EQ(CountryCodes::FlagEmoji("de"), "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA");
  EXPECT_EQ(CountryCodes::FlagEmoji("DE"), CountryCodes::FlagEmoji("de"));
  for (const char* bad : {"", "D", "DEU", "1A"}) EXPECT_EQ(CountryCodes::FlagEmoji(bad), "") << bad;
}

}  // namespace
}  // namespace progression::ranking
