/*
 * Follows the camera from the flat view used for drawing to the perspective used for fighting.
 * PerspectiveSwitcher holds both matrices, and EnableSwitch starts a blend between them that takes
 * 0.8 seconds; at its end the custom projection is dropped and the camera's own field of view
 * takes over. The tests step whole frames of 0.1 seconds and compare the camera's matrix, or
 * points projected through it, with the expected stage.
 */
#include "battle/cameras/PerspectiveSwitcher.h"

#include <gtest/gtest.h>

#include "battle/cameras/CameraUtilities.h"
#include "battle/cameras/MatrixBlender.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

using battle::cameras::MatrixBlender;
using battle::cameras::PerspectiveSwitcher;
using engine::scene::Engine;

namespace {

class PerspectiveSwitcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::input::Input::Get().SetScreenSize({1080, 2400});
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Fight", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("Fight");
    auto& o = Engine::Get().Active().Create("Main Camera");
    cam = &o.Add<engine::render::Camera>();
    blender = &o.Add<MatrixBlender>();
    switcher = &o.Add<PerspectiveSwitcher>();
    Frames(1);
  }
  void TearDown() override {
    // Time scale and screen size outlive the scene, so they are put back here, or a paused clock
    // would carry over into the tests that follow.
    engine::time::Frame().timeScale = 1;
    engine::input::Input::Get().SetScreenSize({540, 960});
    Engine::Get().Reset();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Get().Frame(0.1f);
  }
  static glm::vec2 Project(const glm::mat4& m, glm::vec3 p) {
    const glm::vec4 c = m * glm::vec4(p, 1);
    // Dividing by w gives screen coordinates from -1 to 1, so a point on the edge of the view
    // lands on exactly 1 or -1.
    return glm::vec2(c) / c.w;
  }
  // The aspect passed in stays 0.45 even after a resize: a custom projection already has its own
  // aspect built in, and the resize test relies on that.
  glm::mat4 Projection() const { return cam->ProjectionMatrix(0.45f); }

  engine::render::Camera* cam = nullptr;
  MatrixBlender* blender = nullptr;
  PerspectiveSwitcher* switcher = nullptr;
};

TEST_F(PerspectiveSwitcherTest, TheDrawingViewIsOrthographicForTheScreen) {
  ASSERT_TRUE(switcher->orthoOn);
  ASSERT_TRUE(cam->HasCustomProjection());
  // A 1080 × 2400 screen spans x from -22.5 to 22.5 and y from -50 to 50, at any depth.
  for (float depth : {1.0f, 500.0f}) {
    EXPECT_NEAR(Project(Projection(), {22.5f, 50, depth}).x, 1, 1e-5f);
    EXPECT_NEAR(Project(Projection(), {-22.5f, -50, depth}).y, -1, 1e-5f);
  }
}

TEST_F(PerspectiveSwitcherTest, BlendsIntoItsOwnPerspectiveAtTheFightStart) {
  // Copied before the switch starts, so the blend is compared with the matrices it set out from.
  const glm::mat4 from = switcher->ortho, to = switcher->perspective;
  switcher->EnableSwitch();
  Frames(4);  // 0.4 s of 0.8
  const glm::mat4 mid = MatrixBlender::Blend(from, to, 0.4f / 0.8f);
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(Projection()[c][r], mid[c][r], 0.02f * (1 + std::abs(mid[c][r])));
  Frames(5);
  EXPECT_FALSE(cam->HasCustomProjection());
  EXPECT_FALSE(cam->orthographic);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 60);
}

TEST_F(PerspectiveSwitcherTest, APausedGameHoldsTheBlendButTheCameraStillEndsInPerspective) {
  const glm::mat4 from = Projection();
  engine::time::Frame().timeScale = 0;
  switcher->EnableSwitch();
  Frames(3);
  // With the time scale at 0 the blend makes no progress, but its end does not wait for scaled
  // time: after nine frames, 0.9 seconds, the camera is in perspective all the same.
  EXPECT_EQ(Projection(), from);
  Frames(6);
  EXPECT_FALSE(cam->HasCustomProjection());
  EXPECT_FLOAT_EQ(cam->fieldOfView, 60);
}

TEST_F(PerspectiveSwitcherTest, AResizeReplacesTheOrthographicViewAtOnce) {
  engine::input::Input::Get().SetScreenSize({1080, 1920});
  Frames(1);
  EXPECT_NEAR(switcher->aspect, 0.5625f, 1e-6f);
  // Half the width is 50 * 1080 / 1920 = 28.125, while half the height stays 50.
  EXPECT_NEAR(Project(Projection(), {28.125f, 50, 10}).x, 1, 1e-5f);
  // In perspective a resize only rebuilds the stored matrices.
  switcher->EnableSwitch();
  // One second is longer than the blend, so the resize below meets a camera already in
  // perspective.
  Frames(10);
  engine::input::Input::Get().SetScreenSize({1080, 2400});
  Frames(1);
  EXPECT_FALSE(cam->HasCustomProjection());
  EXPECT_NEAR(switcher->aspect, 0.45f, 1e-6f);
}

TEST(CameraFitterTest, NarrowScreensSeeWider) {
  EXPECT_FLOAT_EQ(battle::cameras::CameraFitter::Fit(60, 0.5625f), 60);
  // The angle grows as the screen narrows: 60 * 0.5625 / 0.45 = 75.
  EXPECT_FLOAT_EQ(battle::cameras::CameraFitter::Fit(60, 0.45f), 75);
}

}  // namespace
