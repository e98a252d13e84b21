#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace engine::ui;

namespace {

struct AspectCase {
  glm::vec2 screen;
  glm::vec2 design;  // expected canvas size in design units
};

class AnchorTest : public UiTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(AnchorTest, AnchorsFollowTheScreenShape) {
  SetScreen(GetParam().screen);
  auto& top = canvasObject->CreateChild("Top");
  top.Add<Rect>().At({0.5f, 0}, {400, 120}, {0, 40});
  auto& bottom = canvasObject->CreateChild("Bottom");
  bottom.Add<Rect>().At({1, 1}, {200, 150});
  auto& stretch = canvasObject->CreateChild("Stretch");
  stretch.Add<Rect>().Fill(30, 100, 30, 200);
  Layout();

  const glm::vec2 d = GetParam().design;
  EXPECT_NEAR(canvas->designSize().x, d.x, 0.5f);
  EXPECT_NEAR(canvas->designSize().y, d.y, 0.5f);
  const Box t = top.Get<Rect>()->box();
  EXPECT_NEAR(t.min.x, d.x / 2 - 200, 0.01f);
  EXPECT_NEAR(t.min.y, 40, 0.01f);
  const Box b = bottom.Get<Rect>()->box();
  EXPECT_NEAR(b.max.x, d.x, 0.01f);
  EXPECT_NEAR(b.max.y, d.y, 0.01f);
  EXPECT_NEAR(b.min.y, d.y - 150, 0.01f);
  const Box s = stretch.Get<Rect>()->box();
  EXPECT_NEAR(s.min.x, 30, 0.01f);
  EXPECT_NEAR(s.min.y, 100, 0.01f);
  EXPECT_NEAR(s.max.y, d.y - 200, 0.01f);
  // Pixels are design units times the canvas scale, and the bottom-right box ends at the screen's corner.
  EXPECT_NEAR(bottom.Get<Rect>()->PixelBox().max.x, GetParam().screen.x, 0.01f);
  EXPECT_NEAR(bottom.Get<Rect>()->PixelBox().max.y, GetParam().screen.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Aspects, AnchorTest,
                         ::testing::Values(AspectCase{{540, 960}, {1080, 1920}},
                                           AspectCase{{1080, 2520}, {1080, 2520}},
                                           AspectCase{{540, 1260}, {1080, 2520}},
                                           AspectCase{{900, 960}, {1800, 1920}}));

TEST_F(UiTest, ChildrenResolveInsideTheirParentAndOffsetMovesTheSubtree) {
  auto& parent = canvasObject->CreateChild("Parent");
  parent.Add<Rect>().At({0, 0}, {500, 400}, {100, 200});
  auto& child = parent.CreateChild("Child");
  auto& rect = child.Add<Rect>();
  rect.anchorMin = {0.5f, 0};
  rect.anchorMax = {1, 1};
  rect.pivot = {0, 0};
  rect.size = {-20, 0};
  Layout();
  EXPECT_EQ(rect.box().min, glm::vec2(350, 200));
  EXPECT_EQ(rect.box().max, glm::vec2(580, 600));

  parent.Get<Rect>()->offset = {0, 10};
  Layout();
  EXPECT_EQ(rect.box().min, glm::vec2(350, 210));
}

// A zoomed panel draws and hits smaller about its pivot while its children keep their own layout units.
TEST_F(UiTest, ZoomShrinksTheSubtreeAboutThePivotForDrawingAndHits) {
  auto& panel = canvasObject->CreateChild("Panel");
  auto& rect = panel.Add<Rect>().At({0, 0}, {400, 200}, {300, 200});
  rect.pivot = {0.5f, 0.5f};  // the box runs 100..500 x 100..300 about its pivot at 300, 200
  auto& child = Panel(panel, "Child", {200, 0}, {200, 100});
  rect.zoom = 0.5f;
  Layout();
  const Rect& c = *child.Get<Rect>();
  EXPECT_EQ(rect.box().min, glm::vec2(100, 100));  // layout units stay unzoomed
  EXPECT_EQ(c.box().min, glm::vec2(300, 100));
  EXPECT_EQ(rect.CanvasBox().min, glm::vec2(200, 150));
  EXPECT_EQ(rect.CanvasBox().max, glm::vec2(400, 250));
  EXPECT_EQ(c.CanvasBox().min, glm::vec2(300, 150));
  EXPECT_EQ(c.CanvasBox().max, glm::vec2(400, 200));
  EXPECT_EQ(c.PixelBox().min, glm::vec2(150, 75));  // half a pixel per design unit
  EXPECT_FLOAT_EQ(c.contentScale(), 0.25f);

  // Nested zooms multiply, each about its own pivot (the child's is its top left).
  child.Get<Rect>()->zoom = 0.5f;
  Layout();
  EXPECT_FLOAT_EQ(c.contentScale(), 0.125f);
  EXPECT_EQ(c.CanvasBox().min, glm::vec2(300, 150));
  EXPECT_EQ(c.CanvasBox().max, glm::vec2(350, 175));
}

}  // namespace
