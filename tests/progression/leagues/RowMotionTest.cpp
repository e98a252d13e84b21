#include "progression/leagues/RowMotion.h"

#include <gtest/gtest.h>

namespace progression::leagues {
namespace {

// A player who climbed from 7th to 3rd over a 2 s rearrangement.
TEST(RowMotionTest, ThePlaceCountsAndTheBadgesHandOverAfterTheMove) {
  const RowMotion m{.from = 6, .to = 2, .duration = 2};
  struct Case {
    float t;
    int place;
    float newBadge;
  };
  for (const Case& c : std::vector<Case>{{0, 6, 0}, {1, 4, 0}, {2, 2, 0}, {2.69f, 2, 0}, {3.7f, 2, 1}})
    EXPECT_EQ(m.Place(c.t), c.place) << c.t;
  EXPECT_EQ(m.Badge(2, 2.69f), 0);  // the new badge waits 0.5 + 0.1 * 2 s after the move
  EXPECT_GT(m.Badge(2, 2.9f), 0);
  EXPECT_EQ(m.Badge(2, 3.7f), 1);
  EXPECT_EQ(m.Badge(0, 3), 0);  // no other place's badge shows

  const RowMotion down{.from = 1, .to = 5, .duration = 2};
  EXPECT_EQ(down.Badge(1, 2.2f), 1);  // the old badge stays until 0.2 s per place after the move
  EXPECT_EQ(down.Badge(1, 2.7f), 0);
  EXPECT_EQ(m.End(3), 2 + 1.7f);
}

TEST(RowMotionTest, TheSwellEasesInHoldsAndEasesOutOnlyForAMove) {
  const RowMotion m{.from = 6, .to = 2, .duration = 2, .swellScale = 1.1f};
  EXPECT_FLOAT_EQ(m.Swell(0), 1);
  EXPECT_LT(m.Swell(0.1f), 1.05f);  // quadratic in: slow at first
  EXPECT_FLOAT_EQ(m.Swell(0.2f), 1.1f);
  EXPECT_FLOAT_EQ(m.Swell(1.5f), 1.1f);
  EXPECT_GT(m.Swell(1.9f), 1.0f);
  EXPECT_FLOAT_EQ(m.Swell(2), 1);
  const RowMotion still{.from = 3, .to = 3};
  EXPECT_FLOAT_EQ(still.Swell(1), 1);
  EXPECT_EQ(still.Place(0), 3);
  EXPECT_EQ(still.Badge(3, 0), 1);  // a row beyond the badges shows only its number: the scene has none
}

}  // namespace
}  // namespace progression::leagues
