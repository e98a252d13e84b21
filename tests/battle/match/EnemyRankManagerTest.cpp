/*
 * Checks how an enemy's rank is drawn from the player's: an offset that falls as the rank rises,
 * plus a shift, rounded and then held between minRank and maxRank.
 */
#include "battle/match/EnemyRankManager.h"

#include <gtest/gtest.h>

namespace battle::match {
namespace {

TEST(EnemyRankManagerTest, OffsetFallsFromAboutTenToAboutMinusFiveAcrossTheRanks) {
  EnemyRankManager m;
  EXPECT_FLOAT_EQ(m.Offset(50), 2.5f);
  EXPECT_NEAR(m.Offset(1), 9.9f, 0.05f);
  EXPECT_NEAR(m.Offset(100), -4.9f, 0.05f);
}

TEST(EnemyRankManagerTest, RoundsHalvesToEvenAndStaysWithinTheRanks) {
  EnemyRankManager m;
  EXPECT_EQ(m.GetEnemyRank(50, 0), 52);  // 52.5
  EXPECT_EQ(m.GetEnemyRank(50, 1), 54);  // 53.5
  // 50 + 2.5 - 3 is 49.5, a half again, and 50 is its even neighbour.
  EXPECT_EQ(m.GetEnemyRank(50, -3), 50);
  EXPECT_EQ(m.GetEnemyRank(50, 3), 56);
  EXPECT_EQ(m.GetEnemyRank(100, 3), 98);
  m.minRank = 20;
  m.maxRank = 30;
  EXPECT_EQ(m.GetEnemyRank(1, 0), 20);
  EXPECT_EQ(m.GetEnemyRank(60, 0), 30);
  for (int i = 0; i < 200; ++i) {
    const int r = EnemyRankManager{}.GetEnemyRank(50);
    EXPECT_GE(r, 50);
    EXPECT_LE(r, 56);
  }
}

// The component prints its curve at every scene start; the fight that follows must draw the same numbers.
TEST(EnemyRankManagerTest, TheCurveLogLeavesTheGamesChanceAlone) {
  // Both draws start from seed 7, so they agree only if printing takes nothing from Game() in
  // between.
  engine::base::Random::SeedAll(7);
  const uint32_t untouched = engine::base::Random::Game().Next();
  engine::base::Random::SeedAll(7);
  EnemyRankManager{}.PrintDebugRankPairs();
  EXPECT_EQ(engine::base::Random::Game().Next(), untouched);
}

}  // namespace
}  // namespace battle::match
