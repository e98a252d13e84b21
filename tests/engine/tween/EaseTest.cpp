/*
 * Checks every ease against rules that hold for its whole family instead of tables of values:
 * fixed end points, names that parse back, lag, lead and symmetry. The loops walk the enum by
 * number, so they depend on its order.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using namespace engine::tween;

namespace {
// Needs inOutBounce to stay the last enumerator and the values to run from 0 without gaps; an ease
// added after it would go untested.
constexpr int kEaseCount = static_cast<int>(Ease::inOutBounce) + 1;
Ease At(int i) { return static_cast<Ease>(i); }
}  // namespace

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndRoundTripsItsName) {
  for (int i = 0; i < kEaseCount; ++i) {
    SCOPED_TRACE(std::string(NameOf(At(i))));
    EXPECT_NEAR(Evaluate(At(i), 0), 0, 1e-5f);
    EXPECT_NEAR(Evaluate(At(i), 1), 1, 1e-5f);
    EXPECT_EQ(ParseEase(NameOf(At(i))), At(i));
  }
  EXPECT_FALSE(ParseEase("outWobble"));
}

TEST(Ease, InEasesLagOutEasesLeadAndInOutEasesAreSymmetric) {
  // Families come in threes after linear: in, out, in-out.
  for (int i = 1; i < kEaseCount; i += 3) {
    SCOPED_TRACE(std::string(NameOf(At(i))));
    for (float t : {0.3f, 0.6f}) {
      EXPECT_LT(Evaluate(At(i), t), t + 1e-6f);
      EXPECT_GT(Evaluate(At(i + 1), t), t - 1e-6f);
      // At t = 0.3 the values at 0.3 and 0.7 must add up to 1.
      EXPECT_NEAR(Evaluate(At(i + 2), t) + Evaluate(At(i + 2), 1 - t), 1, 1e-4f);
      // The out ease is the in ease turned about the centre.
      EXPECT_NEAR(Evaluate(At(i + 1), t), 1 - Evaluate(At(i), 1 - t), 1e-4f);
    }
    EXPECT_NEAR(Evaluate(At(i + 2), 0.5f), 0.5f, 1e-4f);
  }
}

TEST(Ease, OvershootingShapesLeaveTheRangeAndBounceStaysInIt) {
  EXPECT_LT(Evaluate(Ease::inBack, 0.2f), 0);
  EXPECT_GT(Evaluate(Ease::outBack, 0.8f), 1);
  EXPECT_GT(Evaluate(Ease::outElastic, 0.1f), 1);
  float lowest = 1, highest = 0;
  for (float t = 0; t <= 1; t += 0.01f) {
    lowest = std::min(lowest, Evaluate(Ease::outBounce, t));
    highest = std::max(highest, Evaluate(Ease::outBounce, t));
  }
  EXPECT_GE(lowest, 0);
  EXPECT_LE(highest, 1.0001f);
}
