/*
 * Checks the pure functions behind a swinging reward arrow: the angle over time, the zone and
 * multiplier at an angle, and when and how the reward is paid for.
 */
#include <gtest/gtest.h>

#include "meta/offers/RewardMultiplier.h"

namespace meta::offers::reward_multiplier {
namespace {

// The list runs red, yellow, green. Up to 11 degrees either side is green, up to 22 yellow, beyond
// that red, and the label tells the sides apart. Angles wrap first: 349 counts as -11 and -350 as
// 10, both green.
TEST(RewardMultiplierTest, ZonesByAngle) {
  const std::vector<float> m{1, 2, 3};
  struct Case {
    float angle;
    const char* zone;
    int label;
    float mult;
  };
  const Case cases[] = {{11, "green", 4, 3},   {-11, "green", 4, 3}, {11.5f, "yellow", 3, 2},
                        {-22, "yellow", 2, 2}, {22, "yellow", 3, 2}, {-22.5f, "red", 0, 1},
                        {30, "red", 1, 1},     {349, "green", 4, 3}, {-350, "green", 4, 3}};
  for (const Case& c : cases) {
    const Zone z = ZoneAt(c.angle, m);
    EXPECT_EQ(z.name, c.zone) << c.angle;
    EXPECT_EQ(z.label, c.label) << c.angle;
    EXPECT_EQ(z.mult, c.mult) << c.angle;
  }
}

TEST(RewardMultiplierTest, ShortListsFallBackToTheirLastEntry) {
  // Green wants the third entry; {1, 2} has none, so its last, 2, is used, and an empty list gives
  // 1.
  EXPECT_EQ(ZoneAt(0, {1, 2}).mult, 2);
  EXPECT_EQ(ZoneAt(0, {}).mult, 1);
  EXPECT_EQ(ZoneAt(-30, {4}).mult, 4);
}

TEST(RewardMultiplierTest, ArrowSwingsBetweenItsEnds) {
  EXPECT_FLOAT_EQ(ArrowAngle(0, 1), -kSwing);
  EXPECT_FLOAT_EQ(ArrowAngle(0.5f, 1), 0);
  EXPECT_FLOAT_EQ(ArrowAngle(1, 1), kSwing);
  EXPECT_FLOAT_EQ(ArrowAngle(2, 1), -kSwing);
  for (float t = 0; t < 4; t += 0.05f) {
    EXPECT_GE(ArrowAngle(t, 1), -kSwing - 1e-3f);
    EXPECT_LE(ArrowAngle(t, 1), kSwing + 1e-3f);
  }
}

TEST(RewardMultiplierTest, ArmingAndPayment) {
  // Arming needs strictly more than the threshold: 5 of 5 is not enough.
  EXPECT_FALSE(Armed(true, 5, 5));
  EXPECT_TRUE(Armed(true, 6, 5));
  EXPECT_FALSE(Armed(false, 60, 5));
  // A skipit is used only when one is held and the flag allows it.
  EXPECT_EQ(Payment(3, false), "rv");
  EXPECT_EQ(Payment(3, true), "skipit");
  EXPECT_EQ(Payment(0, true), "rv");
  EXPECT_EQ(Caption(2), "x2");
  EXPECT_EQ(Caption(1.5f), "x1.5");
}

}  // namespace
}  // namespace meta::offers::reward_multiplier
