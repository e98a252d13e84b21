/*
 * Checks the figures of the statistics panel and the rules of the streak chest. The statistics are
 * worked out from a plain SaveGame filled in by hand, so no scene or stored file is needed. The
 * chest is driven as a player would, tap by tap until it refuses another, and its layout and log
 * text are checked through static functions.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/save/SaveGame.h"
#include "progression/panels/PlayerStats.h"
#include "progression/panels/StreakChest.h"

using namespace progression::panels;

namespace {

// A plain round-half-up would fail here: 7 of 8 is 87.5 and goes to 88, but 5 of 8 is 62.5 and
// goes to 62. In the same way 0.5 becomes 0 and 1.5 becomes 2. No matches gives 0 instead of a
// division by zero.
TEST(PlayerStatsTest, WinRateRoundsHalvesToEven) {
  struct Case {
    int wins, matches, rate;
  };
  for (const auto& c : std::vector<Case>{{7, 8, 88},
                                         {5, 8, 62},
                                         {1, 8, 12},
                                         {3, 8, 38},
                                         {1, 3, 33},
                                         {2, 3, 67},
                                         {0, 0, 0},
                                         {4, 4, 100},
                                         {1, 200, 0},
                                         {3, 200, 2}})
    EXPECT_EQ(PlayerStats::WinRate(c.wins, c.matches), c.rate) << c.wins << " of " << c.matches;
}

// Pierced enemies aren't stored but derived as wins less the other kills, so 3 - (2 + 1 + 1) = -1
// has to be raised to 0. The number of all hats comes from the second argument, not from the
// length of the unlocked list.
TEST(PlayerStatsTest, FiguresComeFromTheRecordAndPiercedNeverGoesNegative) {
  core::save::SaveGame r;
  r.gamesPlayed = 8;
  r.gamesWin = 3;
  r.totalEnemiesKilledByGround = 2;
  r.totalEnemiesDrowned = 1;
  r.totalEnemiesKilledBySpikes = 1;
  r.upgrades = {1, 3, 2, 1};
  r.unlockedHats = {true, false, true};
  r.unlockedWeapons = std::vector<bool>{true, true, false};
  r.winStreak = 2;
  r.bestStreak = 5;
  const PlayerStats s = PlayerStats::From(r, 20);
  EXPECT_EQ(s.losses, 5);
  EXPECT_EQ(s.winRate, 38);
  EXPECT_EQ(s.enemiesPierced, 0);  // 3 wins, 4 other kills
  EXPECT_EQ(s.totalUpgrades, 7);
  EXPECT_EQ(s.hatsUnlocked, 2);
  EXPECT_EQ(s.totalHats, 20);
  EXPECT_EQ(s.unlockedWeaponsCount, 2);
  EXPECT_EQ(s.currentStreak, 2);
  EXPECT_EQ(s.bestStreak, 5);
  // Six wins less the same four other kills leave two, so the floor at 0 doesn't hide a real
  // count.
  r.gamesWin = 6;
  EXPECT_EQ(PlayerStats::From(r, 20).enemiesPierced, 2);
}

TEST(PlayerStatsTest, TheBestStreakOnlyGrows) {
  core::save::SaveGame r;
  r.bestStreak = 4;
  r.winStreak = 3;
  RecordBestStreak(r);
  EXPECT_EQ(r.bestStreak, 4);
  r.winStreak = 6;
  RecordBestStreak(r);
  EXPECT_EQ(r.bestStreak, 6);
}

TEST(StreakChestTest, OneTapPerOrbUpToTenAndTheLastOpens) {
  struct Case {
    int streak, orbs;
  };
  for (const auto& c : std::vector<Case>{{14, 10}, {10, 10}, {3, 3}, {1, 1}}) {
    StreakChest chest(c.streak);
    EXPECT_EQ(chest.Orbs(), c.orbs);
    int taps = 0;
    while (chest.Boost()) {
      ++taps;
      // The hint must be on exactly when one orb is left: with 3 orbs it shows after the second
      // tap and is gone after the third.
      EXPECT_EQ(chest.OneTapLeft(), chest.Orbs() - taps == 1);
    }
    EXPECT_EQ(taps, c.orbs) << "streak " << c.streak;
    EXPECT_TRUE(chest.Open());
    EXPECT_FALSE(chest.Boost());
  }
}

TEST(StreakChestTest, OfferedOnlyAfterAWinAtAChestLevelOnce) {
  EXPECT_TRUE(StreakChest::ShouldOffer(true, true, false));
  EXPECT_FALSE(StreakChest::ShouldOffer(false, true, false));
  EXPECT_FALSE(StreakChest::ShouldOffer(true, false, false));
  EXPECT_FALSE(StreakChest::ShouldOffer(true, true, true));
}

// Spots start at the right and are 360 / n degrees apart, so the second of five is at 72 degrees
// and the sixth of ten at 180, straight left. The fourth of ten is checked by its length, which
// tests the radius apart from the angle.
TEST(StreakChestTest, RewardsSpreadOnACircleThatWidensPastFive) {
  const auto five = StreakChest::RewardSpots(5, 300);
  ASSERT_EQ(five.size(), 5u);
  EXPECT_NEAR(five[0].x, 300, 1e-3);
  EXPECT_NEAR(five[0].y, 0, 1e-3);
  EXPECT_NEAR(five[1].y, -300 * std::sin(glm::radians(72.0f)), 1e-3);  // up the screen: y is down
  const auto ten = StreakChest::RewardSpots(10, 300);
  ASSERT_EQ(ten.size(), 10u);
  EXPECT_NEAR(glm::length(ten[3]), 375, 1e-3);  // 300 * (1 + 0.05 * 5)
  EXPECT_NEAR(ten[5].x, -375, 1e-3);
  EXPECT_EQ(StreakChest::RewardSpots(1, 300).front(), glm::vec2(300, 0));
  EXPECT_TRUE(StreakChest::RewardSpots(0, 300).empty());
}

TEST(StreakChestTest, TheRewardLogGroupsPartsByIdInFirstOrder) {
  EXPECT_EQ(StreakChest::Describe({"Jet", "Sword7", "Jet", "Jet"}), "Jet(3), Sword7(1)");
  EXPECT_EQ(StreakChest::Describe({}), "");
}

}  // namespace
