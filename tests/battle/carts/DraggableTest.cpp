#include "battle/carts/Draggable.h"

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/cameras/PerspectiveSwitcher.h"
#include "engine/input/Input.h"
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

}  // namespace
}  // namespace battle::carts
