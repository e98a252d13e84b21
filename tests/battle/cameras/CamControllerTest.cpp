/*
 * Moves the fight camera's rig frame by frame in a bare scene and judges it by where riders and
 * walls land on a 540 by 960 screen. The fixture hangs the camera under the rig as a child, so
 * whatever the rig does carries the camera along. Tests of the view call Init first, then move the
 * targets and run frames, because the rig follows over time and does not jump.
 */
#include "battle/cameras/CamController.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace battle::cameras {
namespace {

using engine::scene::Engine;
using engine::scene::Object;

class CamControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::input::Input::Get().SetScreenSize({540, 960});
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Fight", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("Fight");
    Object& rigObject = Engine::Get().Active().Create("CameraRig");
    rig = &rigObject.Add<CamController>();
    rig->rotateAroundCenter = false;  // as the game scene sets it: its rig stands in the fight plane
    Object& camObject = Engine::Get().Active().Create("Main Camera", &rigObject);
    // 7.5 is the middle of the two riders, (-2 + 17) / 2, so the view starts out centred on them.
    camObject.transform.localPosition = {7.5f, 14, -50};
    cam = &camObject.Add<engine::render::Camera>();
    player = &Target("PlayerSeat", {-2, 0, 0});
    enemy = &Target("EnemySeat", {17, 0, 0});
    Run(0.05f);
  }
  void TearDown() override { Engine::Get().Reset(); }
  Object& Target(const char* name, glm::vec3 at) {
    Object& o = Engine::Get().Active().Create(name);
    o.transform.localPosition = at;
    return o;
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1 / 60.0f) Engine::Get().Frame(1 / 60.0f);
  }
  bool InView(const Object& o) const {
    // The depth has to be checked too: a point behind the camera can still project to pixels
    // inside the screen.
    const glm::vec3 p = cam->WorldToScreen(o.transform.Position(), {540, 960});
    return p.z > 0 && p.x >= 0 && p.x <= 540 && p.y >= 0 && p.y <= 960;
  }
  CamController* rig = nullptr;
  engine::render::Camera* cam = nullptr;
  Object *player = nullptr, *enemy = nullptr;
};

TEST_F(CamControllerTest, FieldOfViewFramesTheWidestOffset) {
  // The expected 54.9 is twice the arctangent of (15 + 1) / 0.5 / 61.6, in degrees.
  EXPECT_NEAR(CamController::FrameFOV(15, 1, 61.6f, 0.5f), 54.9f, 0.2f);
  EXPECT_LT(CamController::FrameFOV(0, 1, 61.6f, 0.5625f), 30)
      << "a lone target asks for less than the minimum";
}

TEST_F(CamControllerTest, KeepsBothRidersInViewAsTheyDriveApartAndTheWallsCome) {
  rig->Init(*player, enemy);
  Object& left = Target("LeftWall", {-12, 0, 0});
  Object& right = Target("RightWall", {32, 0, 0});
  // After 40 steps the riders stand at -10 and 25, still inside the walls at -12 and 32. The view
  // lags behind moving targets, so the first 21 steps go unchecked.
  for (int step = 0; step < 40; ++step) {
    player->transform.localPosition.x -= 0.2f;
    enemy->transform.localPosition.x += 0.2f;
    Run(0.1f);
    if (step > 20) {
      EXPECT_TRUE(InView(*player)) << step;
      EXPECT_TRUE(InView(*enemy)) << step;
    }
  }
  rig->AddWalls(left, right);
  Run(3);
  EXPECT_TRUE(InView(left) && InView(right) && InView(*player));
  rig->RemoveWalls();
  rig->RemoveWalls();  // once more changes nothing
  EXPECT_EQ(rig->targets.size(), 2u);
}

TEST_F(CamControllerTest, TheFinishingOrbitApproachesItsAngleWithoutReachingIt) {
  rig->Init(*player, enemy);
  Run(2.5f);
  rig->OnFightFinishDefault(true);
  EXPECT_EQ(rig->targets.size(), 1u) << "the enemy is dropped";
  Run(1);
  EXPECT_GT(rig->rotationAngle, 0);
  EXPECT_LT(rig->rotationAngle, 30);
  // Twenty more seconds are ample for the angle to pass 40, yet it must stay strictly below the
  // limit, as an easing curve does.
  Run(20);
  EXPECT_LT(rig->rotationAngle, CamController::kMaxAngle);
  EXPECT_GT(rig->rotationAngle, 40);
  EXPECT_TRUE(InView(*player));
}

}  // namespace
}  // namespace battle::cameras
