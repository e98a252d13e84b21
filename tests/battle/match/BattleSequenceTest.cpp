/*
 * Checks which deaths move a row of enemies on: only the current enemy's first death counts,
 * giving next while others follow and won for the last. Advance must come before the next enemy's
 * death is heard.
 */
#include "battle/match/BattleSequence.h"

#include <gtest/gtest.h>

namespace battle::match {
namespace {

using Step = BattleSequence::Step;

TEST(BattleSequenceTest, SingleEnemyWinsAtOnce) {
  BattleSequence s(1);
  EXPECT_EQ(s.OnEnemyDied(0), Step::won);
  EXPECT_EQ(s.OnEnemyDied(0), Step::ignored);
}

TEST(BattleSequenceTest, ThreeEnemiesOneAfterAnother) {
  BattleSequence s(3);
  EXPECT_EQ(s.OnEnemyDied(0), Step::next);
  EXPECT_TRUE(s.Advance());
  EXPECT_EQ(s.current(), 1);
  EXPECT_EQ(s.OnEnemyDied(1), Step::next);
  EXPECT_TRUE(s.Advance());
  EXPECT_EQ(s.OnEnemyDied(2), Step::won);
}

TEST(BattleSequenceTest, SecondDeathDuringTheWaitSkipsNothing) {
  BattleSequence s(3);
  ASSERT_EQ(s.OnEnemyDied(0), Step::next);
  // The rider of the first enemy dies again (ground after weapon) before the next one comes.
  EXPECT_EQ(s.OnEnemyDied(0), Step::ignored);
  EXPECT_EQ(s.OnEnemyDied(1), Step::ignored);
  EXPECT_TRUE(s.Advance());
  // One next allows one Advance: the second call returns false and leaves current at 1, so enemy 1
  // is not skipped.
  EXPECT_FALSE(s.Advance());
  EXPECT_EQ(s.current(), 1);
  EXPECT_EQ(s.OnEnemyDied(1), Step::next);
}

}  // namespace
}  // namespace battle::match
