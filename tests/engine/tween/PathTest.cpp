#include "engine/tween/Path.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

using engine::tween::CatmullRomPath;

TEST(CatmullRomPath, PassesThroughEveryPointAndEndsOnTheLast) {
  const CatmullRomPath path({{0, 0}, {100, -200}, {300, 0}});
  EXPECT_EQ(path.At(0), glm::vec2(0, 0));
  EXPECT_EQ(path.At(1), glm::vec2(300, 0));
  EXPECT_EQ(path.At(2), glm::vec2(300, 0));  // clamped
  EXPECT_EQ(path.OnSpan(0, 1), glm::vec2(100, -200));
  // The middle point lies on the walked curve: the closest sample to it is within a step.
  float best = 1e9f;
  for (int i = 0; i <= 100; ++i) best = std::min(best, glm::distance(path.At(i / 100.0f), {100, -200}));
  EXPECT_LT(best, path.Length() / 100);
}

TEST(CatmullRomPath, WalksAtAnEvenSpeedOverSpansOfDifferentLengths) {
  // A short span then a long one on a line: a quarter of the time is a quarter of the way, not half a span.
  const CatmullRomPath path({{0, 0}, {100, 0}, {400, 0}});
  EXPECT_NEAR(path.Length(), 400, 1);
  EXPECT_NEAR(path.At(0.25f).x, 100, 2);
  EXPECT_NEAR(path.At(0.625f).x, 250, 2);
}

TEST(CatmullRomPath, OneOrNoPointStaysPut) {
  EXPECT_EQ(CatmullRomPath({{5, 7}}).At(0.5f), glm::vec2(5, 7));
  EXPECT_EQ(CatmullRomPath({}).At(0.5f), glm::vec2(0));
}
