/*
 * Checks the calculations behind the menu widgets by direct calls: countdown text, row fit and
 * scale blending. The tab button is run with recorded actions instead.
 */
#include "meta/widgets/MenuWidgets.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace meta::widgets {
namespace {

TEST(MenuWidgetsTest, CountdownTextsInMinutesAndSeconds) {
  // Fractions are cut, not rounded (10.7 gives 00:10), negative times show as zero, and minutes do
  // not roll over into hours.
  const std::vector<std::pair<float, const char*>> cases{{90, "01:30"}, {89, "01:29"}, {10.7f, "00:10"},
                                                         {0, "00:00"},  {-3, "00:00"}, {3600, "60:00"}};
  for (auto [seconds, text] : cases) EXPECT_EQ(QuizCountdown::Format(seconds), text) << seconds;
}

TEST(MenuWidgetsTest, ARowFitsOnlyWhenStrictlyNarrowerThanItsContainer) {
  EXPECT_FALSE(LayoutChooser::FitsInRow({300, 400}, 700));
  EXPECT_TRUE(LayoutChooser::FitsInRow({300, 400}, 701));
  EXPECT_TRUE(LayoutChooser::FitsInRow({}, 1));
}

TEST(MenuWidgetsTest, SliderScaleBlendsThroughTheMiddleScale) {
  const glm::vec3 a{1, 1, 1}, b{2, 2, 2}, c{4, 1, 0};
  EXPECT_EQ(ScaleAlong(0, 10, a, b, c), a);
  EXPECT_EQ(ScaleAlong(5, 10, a, b, c), b);
  // 7.5 of 10 is halfway between the middle at 5 and the end, so the result is the mean of b and
  // c. Values past the end stay at c.
  EXPECT_EQ(ScaleAlong(7.5f, 10, a, b, c), (b + c) * 0.5f);
  EXPECT_EQ(ScaleAlong(99, 10, a, b, c), c);
}

TEST(MenuWidgetsTest, MultiTabButtonStartsClampedAndWraps) {
  engine::scene::Scene scene("widgets");
  auto& button = scene.Create("Tab").Add<MultiTabButton>();
  std::vector<int> ran;
  for (int i = 0; i < 3; ++i) button.actions.push_back([&ran, i] { ran.push_back(i); });
  // Three actions have indices 0 to 2, so 7 is clamped to 2; the first press runs 2 and the next
  // wraps to 0.
  button.currState = 7;
  button.Clamp();
  button.Activate();
  button.Activate();
  EXPECT_EQ(ran, (std::vector<int>{2, 0}));
  // Without actions there is no index to clamp to.
  MultiTabButton empty;
  EXPECT_THROW(empty.Clamp(), std::logic_error);
}

}  // namespace
}  // namespace meta::widgets
