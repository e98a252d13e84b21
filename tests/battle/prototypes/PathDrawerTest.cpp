/*
 * Checks the arrows laid along a curve between three anchors, and that they are hidden once the
 * game runs. The fixture starts the engine with an empty scene and gives the drawer its anchors,
 * so each test has only to choose a count and call LayArrows. The list of arrows begins with the
 * left anchor and ends with the right one.
 */
#include "battle/prototypes/PathDrawer.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace battle::prototypes {
namespace {
using engine::scene::Engine;
using engine::scene::Object;

class PathDrawerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Test", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("Test");
    Engine::Get().Frame(0.02f);
    auto& scene = Engine::Get().Active();
    auto& o = scene.Create("Path");
    drawer = &o.Add<PathDrawer>();
    drawer->leftAnchor = &Anchor("L", {0, 0, 0});
    drawer->centerAnchor = &Anchor("C", {4, 4, 0});
    drawer->rightAnchor = &Anchor("R", {8, 0, 0});
    drawer->arrowHolder = &o.CreateChild("Arrows");
    drawer->arrowSprite = "icons/arrow-up.svg";
  }
  void TearDown() override { Engine::Get().Reset(); }
  Object& Anchor(const char* name, glm::vec3 at) {
    auto& a = Engine::Get().Active().Create(name);
    a.transform.localPosition = at;
    return a;
  }
  std::vector<float> ArrowXs() {
    std::vector<float> xs;
    for (auto& a : drawer->GetDirectionalArrows()) xs.push_back(a->transform.Position().x);
    return xs;
  }
  // The scene owns the drawer, so the pointer is good only until TearDown resets the engine.
  PathDrawer* drawer = nullptr;
};

TEST_F(PathDrawerTest, ArrowsSitAtTheMiddlesOfEqualStepsAlongTheCurve) {
  drawer->arrowCount = 1;
  drawer->LayArrows();
  // One arrow and the two anchors at the ends.
  ASSERT_EQ(drawer->directionalArrows.size(), 3u);
  EXPECT_EQ(drawer->directionalArrows[1]->name, "PointingArrow");
  // The centre anchor pulls the curve without lying on it: at t = 0.5 it counts for half, so a
  // height of 4 gives 2.
  EXPECT_FLOAT_EQ(drawer->directionalArrows[1]->transform.Position().y, 2);  // the curve's top, t = 0.5
  drawer->arrowCount = 4;
  drawer->LayArrows();
  // Arrow i sits at t = (i + 0.5) / 4, and with these anchors x is 8t, which gives 1, 3, 5 and 7
  // between the ends.
  EXPECT_EQ(ArrowXs(), (std::vector<float>{0, 1, 3, 5, 7, 8}));  // t = 0.125, 0.375, 0.625, 0.875
  // Objects destroyed by the redraw leave their parent during a frame, so the children are counted
  // after one.
  Engine::Get().Frame(0.02f);
  EXPECT_EQ(drawer->arrowHolder->children().size(), 4u);  // the first arrow went with the redraw
  drawer->arrowCount = 0;
  drawer->LayArrows();
  EXPECT_EQ(ArrowXs(), (std::vector<float>{0, 8}));
}

TEST_F(PathDrawerTest, TheRunningGameHidesTheArrowsImages) {
  auto& scene = Engine::Get().Active();
  auto& arrow = scene.Create("Arrow");
  arrow.Add<engine::ui::Image>();
  auto& path = scene.Create("Loaded");
  path.SetActive(false);  // as a scene is loaded: filled, then woken
  auto& loaded = path.Add<PathDrawer>();
  // The anchors at both ends were given no Image, so waking has to cope with entries that lack
  // one.
  loaded.directionalArrows = {drawer->leftAnchor, &arrow, drawer->rightAnchor};
  path.SetActive(true);
  EXPECT_FALSE(arrow.Get<engine::ui::Image>()->enabled());
}

}  // namespace
}  // namespace battle::prototypes
