/*
 * Checks the smoothing, interpolation, angle and rotation helpers on floats, vectors and
 * quaternions. Angles are in degrees, and LookRotation turns the +z axis towards the given
 * direction.
 */
#include "engine/base/Maths.h"

#include <gtest/gtest.h>

using namespace engine::base;

TEST(Maths, SmoothDampConvergesWithoutOvershoot) {
  struct Case {
    float start, target, smoothTime, dt;
  };
  // The last case steps 0.3 s at a time with a smooth time of 0.05 s, six times as long, where a
  // plain integration step could shoot past the target.
  for (const Case& c : {Case{0, 10, 0.3f, 1.0f / 60}, Case{5, -3, 1.0f, 0.02f}, Case{0, 1, 0.05f, 0.3f}}) {
    float x = c.start, velocity = 0, previousGap = std::abs(c.target - c.start);
    for (int i = 0; i < 2000; ++i) {
      x = SmoothDamp(x, c.target, velocity, c.smoothTime, c.dt);
      // The sign follows the direction of travel, so a gap below zero means overshoot. From 5
      // towards -3, x = -1 leaves a gap of 2.
      const float gap = c.target > c.start ? c.target - x : x - c.target;
      ASSERT_GE(gap, 0) << "overshot at step " << i;
      ASSERT_LE(gap, previousGap + 1e-6f);
      previousGap = gap;
    }
    EXPECT_NEAR(x, c.target, 1e-4f);
  }
}

TEST(Maths, SmoothDampKeepsItsVelocityAndHonoursMaxSpeed) {
  // SmoothDamp updates this in place, so the same variable must be passed again for the motion to
  // carry on.
  float velocity = 0;
  float x = SmoothDamp(0, 100, velocity, 0.5f, 0.1f);
  EXPECT_GT(velocity, 0);
  const float firstStep = x;
  x = SmoothDamp(x, 100, velocity, 0.5f, 0.1f);
  EXPECT_GT(x - firstStep, firstStep);  // the kept velocity speeds up the next step
  glm::vec3 v(0);
  glm::vec3 p = SmoothDamp(glm::vec3(0), glm::vec3(100, 0, 0), v, 0.5f, 0.1f, 2.0f);
  EXPECT_LE(glm::length(p), 2.0f * 0.5f + 1e-4f);  // at most maxSpeed · smoothTime of gap closed per step
}

TEST(Maths, ScalarHelpers) {
  EXPECT_FLOAT_EQ(Lerp(2, 4, 0.25f), 2.5f);
  // Lerp clamps its factor, so 3 counts as 1.
  EXPECT_FLOAT_EQ(Lerp(2, 4, 3), 4);
  EXPECT_FLOAT_EQ(InverseLerp(2, 4, 3.5f), 0.75f);
  // A range of no width gives 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(InverseLerp(2, 2, 3), 0);
  EXPECT_FLOAT_EQ(Remap(5, 0, 10, 100, 200), 150);
  // Remap does not clamp: 15 lies 1.5 ranges along, giving 100 + 1.5 · 100 = 250.
  EXPECT_FLOAT_EQ(Remap(15, 0, 10, 100, 200), 250);
  EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(MoveTowards(9, 10, 3), 10);
  EXPECT_FLOAT_EQ(MoveTowards(0, -10, 3), -3);
  EXPECT_EQ(MoveTowards(glm::vec3(0), glm::vec3(0, 4, 0), 1), glm::vec3(0, 1, 0));
}

TEST(Maths, AnglesTakeTheShortestTurn) {
  struct Case {
    float from, to, delta;
  };
  // Whole turns drop out, so 720 to 45 is 45, and an exact half turn from 0 to 180 comes out
  // positive.
  for (const Case& c :
       {Case{10, 350, -20}, Case{350, 10, 20}, Case{0, 180, 180}, Case{720, 45, 45}, Case{-170, 170, -20}}) {
    EXPECT_NEAR(DeltaAngle(c.from, c.to), c.delta, 1e-4f) << c.from << " → " << c.to;
  }
  // The result is not wrapped back to 0: 350 plus half of the 20 degree turn is 360.
  EXPECT_NEAR(LerpAngle(350, 10, 0.5f), 360, 1e-4f);
}

TEST(Maths, LookRotationAndSlerp) {
  const glm::quat right = LookRotation(glm::vec3(1, 0, 0));
  const glm::vec3 forward = right * glm::vec3(0, 0, 1), up = right * glm::vec3(0, 1, 0);
  EXPECT_NEAR(glm::distance(forward, glm::vec3(1, 0, 0)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(up, glm::vec3(0, 1, 0)), 0, 1e-5f);
  const glm::quat down = LookRotation(glm::vec3(0, -2, 0));  // parallel to up: still a valid rotation
  EXPECT_NEAR(glm::distance(down * glm::vec3(0, 0, 1), glm::vec3(0, -1, 0)), 0, 1e-5f);
  // A zero direction gives the identity rotation.
  EXPECT_EQ(LookRotation(glm::vec3(0)), glm::quat(1, 0, 0, 0));

  const glm::quat a(1, 0, 0, 0), b = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
  EXPECT_NEAR(Angle(a, Slerp(a, b, 0.5f)), 45, 1e-3f);
  EXPECT_NEAR(Angle(a, Slerp(a, -b, 0.5f)), 45, 1e-3f);  // the same rotation, negated: still the short arc
  EXPECT_NEAR(Angle(a, RotateTowards(a, b, 30)), 30, 1e-3f);
}
