#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::base::Random;

TEST(RandomTest, CountsEveryNumberDrawnSinceItsSeed) {
  Random r(7);
  r.Value();
  r.Range(0, 10);
  r.Range(0.0f, 1.0f);
  r.Chance(0.5f);
  EXPECT_EQ(r.Range(3, 3), 3);  // an empty span draws nothing
  std::vector<int> items{1, 2, 3, 4};
  r.Shuffle(items);  // one draw per item but the first
  EXPECT_EQ(r.Draws(), 7u);
  r.Seed(7);
  EXPECT_EQ(r.Draws(), 0u);
}

}  // namespace
