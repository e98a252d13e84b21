#include "battle/carts/Draggable.h"

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/cameras/PerspectiveSwitcher.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

namespace battle::carts {
namespace {

class DraggableTest : public BattleFixture {};

// The drawing view is the projection switch's orthographic one, 7.5 units half-high on a 9:16 phone: the
// press may move as far as a stroke needs to start there, not by the camera's unused size of 5.
TEST_F(DraggableTest, ThePressMovesUpToTheStrokeStartInTheDrawingViewsOwnSize) {
  engine::input::Input::Get().SetScreenSize({1080, 1920});
  auto& eye = scene().Create("Main Camera");
  eye.tag = "MainCamera";
  eye.Add<engine::render::Camera>().orthographicSize = 5;
  eye.Add<cameras::PerspectiveSwitcher>().orthographicSize = 7.5f;
  auto& part = scene().Create("Part").Add<Draggable>();
  const float minDrawDist = 0.5f;  // the drawing's default, with no drawing in the scene
  EXPECT_FLOAT_EQ(part.MoveLimitPixels(), minDrawDist * 1920 / 7.5f * 0.5f);
}

// Only the part's own collider picks it: a press beside a thin part, near its centre, is the drawing's.
TEST_F(DraggableTest, OnlyAPressInsideThePartPicksItUp) {
  auto& o = scene().Create("Part");
  o.transform.localPosition = {2, 1, 0};
  o.Add<engine::physics::Collider2D>(
      engine::physics::ColliderDef2D{.shape = engine::physics::Shape2D::box, .size = {2, 0.2f}});
  auto& part = o.Add<Draggable>();
  Run(1 / 60.0f);
  const struct {
    glm::vec2 at;
    bool picks;
  } cases[] = {{{2, 1}, true}, {{2.9f, 1.05f}, true}, {{2, 1.4f}, false}, {{2.3f, 0.7f}, false}};
  for (const auto& c : cases) EXPECT_EQ(part.IsMouseOverObject(c.at), c.picks) << c.at.x << ", " << c.at.y;
}

}  // namespace
}  // namespace battle::carts
