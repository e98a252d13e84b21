/*
 * Checks how a camera frames a changing list of targets: where it settles, how wide it opens and
 * what the end of a fight does to both. Init sets the list, AddTarget, RemoveTarget and the end
 * zooms change it, and the centre and spread of what remains give the position and the field of
 * view. Some tests read the wanted field of view directly, which needs no frames; others run
 * seconds of frames, because the real view eases towards its goal. In these names minZoom is the
 * widest field of view and maxZoom the narrowest, both in degrees.
 */
#include "battle/cameras/MultipleTargetCamera.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "support/FlagScope.h"

using battle::cameras::MultipleTargetCamera;
using core::config::CameraConfig;
using core::config::GeneralConfig;
using engine::scene::Engine;
using engine::scene::Object;

namespace {

// Puts the rig on the camera's own object, with two seats 19 apart along x. The engine and the
// input are shared by the whole process, so the scene is reset before and after a test, and the
// pointers held here are good only until that reset.
class MultipleTargetCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::input::Input::Get().SetScreenSize({540, 960});
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Fight", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("Fight");
    Object& o = Engine::Get().Active().Create("Main Camera");
    o.tag = "MainCamera";
    cam = &o.Add<engine::render::Camera>();
    rig = &o.Add<MultipleTargetCamera>();
    rig->offset = {0, 14, -50};
    player = &Target("PlayerSeat", {-2, 0, 0});
    enemy = &Target("EnemySeat", {17, 0, 0});
    Run(0.05f);  // Start
  }
  void TearDown() override { Engine::Get().Reset(); }

  Object& Target(const char* name, glm::vec3 at) {
    Object& o = Engine::Get().Active().Create(name);
    o.transform.localPosition = at;
    return o;
  }
  static void Run(float seconds) {
    // The 1e-4 keeps float rounding in the sum from adding a frame, so Run(1 / 60.0f) is exactly
    // one frame.
    for (float t = 0; t < seconds - 1e-4f; t += 1 / 60.0f) Engine::Get().Frame(1 / 60.0f);
  }
  // Keeps the list's order, so that a comparison checks the order of the targets as well as who is
  // among them.
  std::vector<Object*> Targets() const {
    std::vector<Object*> out;
    for (auto& t : rig->targets) out.push_back(t.Get());
    return out;
  }

  support::FlagScope flags;
  engine::render::Camera* cam = nullptr;
  MultipleTargetCamera* rig = nullptr;
  Object* player = nullptr;
  Object* enemy = nullptr;
};

TEST_F(MultipleTargetCameraTest, WantedFieldOfViewFollowsTheSpreadAlongX) {
  struct Case {
    // The player stays at x = -2, so the spreads are 0, 20, 40 and 82. The wanted view is 50 + 15
    // * spread / 40, which gives 57.5 for 20 and stops at 65 from 40 on. The enemy's height of 3
    // must not count.
    float enemyX;
    float wanted;
  } cases[] = {{-2, 50}, {18, 57.5f}, {38, 65}, {80, 65}};
  rig->keepAllInView = false;  // the spread's zoom alone
  rig->Init({player, enemy});
  for (const Case& c : cases) {
    enemy->transform.localPosition = {c.enemyX, 3, 0};
    EXPECT_NEAR(rig->WantedFieldOfView(0), c.wanted, 1e-4f) << c.enemyX;
  }
}

TEST_F(MultipleTargetCameraTest, AWideSpreadOnANarrowScreenStillShowsBothSeats) {
  rig->Init({player, enemy});
  enemy->transform.localPosition = {58, 0, 0};  // 60 apart: the spread's zoom alone would cut them off
  Run(8);
  // With keepAllInView left on, the view may open beyond the 65 degrees at which the spread's zoom
  // stops.
  EXPECT_GT(cam->fieldOfView, 65);
  for (Object* seat : {player, enemy}) {
    const glm::vec3 px = cam->WorldToScreen(seat->transform.Position(), {540, 960});
    EXPECT_TRUE(px.x > 0 && px.x < 540) << seat->name << " at " << px.x;
  }
}

TEST_F(MultipleTargetCameraTest, TallScreensOpenTheWidestView) {
  // The aspects are 0.45, 0.5 and 0.5625. Only the first gets 75 degrees, so 0.5 itself still
  // counts as an ordinary screen.
  for (auto [w, h, widest] : {std::tuple{450, 1000, 75.0f}, {500, 1000, 65.0f}, {540, 960, 65.0f}}) {
    engine::input::Input::Get().SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
    auto& fresh = Engine::Get().Active().Create("Other").Add<MultipleTargetCamera>();
    // The new component needs a frame before minZoom reflects the screen size set above.
    Run(1 / 60.0f);
    EXPECT_FLOAT_EQ(fresh.minZoom, widest) << w << "x" << h;
  }
}

TEST_F(MultipleTargetCameraTest, SettlesOnTheCentreAndKeepsBothSeatsInView) {
  rig->Init({player, enemy});
  enemy->transform.localPosition = {17, 4, 0};
  Run(4);
  // The seats at (-2, 0) and (17, 4) have their centre at (7.5, 2). Only x follows it directly: a
  // height of 2 moves the camera from z = -50 to -48 and leaves its own height at 14.
  const glm::vec3 at = rig->transform().localPosition;
  EXPECT_NEAR(at.x, 7.5f, 0.05f);
  EXPECT_NEAR(at.y, 14, 0.05f);      // the offset's height
  EXPECT_NEAR(at.z, 2 - 50, 0.05f);  // the centre's height drives the depth
  EXPECT_NEAR(cam->fieldOfView, 50 + 15 * 19 / 40.0f, 0.1f);
  for (Object* seat : {player, enemy}) {
    const glm::vec3 px = cam->WorldToScreen(seat->transform.Position(), {540, 960});
    EXPECT_TRUE(px.x > 0 && px.x < 540 && px.y > 0 && px.y < 960 && px.z > 0) << seat->name;
  }
}

TEST_F(MultipleTargetCameraTest, AddAndRemoveIgnoreNullsDuplicatesAndStrangers) {
  rig->Init({player});
  rig->AddTarget(nullptr);
  rig->AddTarget(player);
  rig->AddTarget(enemy);
  rig->AddTarget(enemy);
  EXPECT_EQ(Targets(), (std::vector<Object*>{player, enemy}));
  Object& stranger = Target("Stranger", {});
  // Removing an object that was never added, or null, must leave the list as it is; only the
  // removal of the player takes effect.
  rig->RemoveTarget(&stranger);
  rig->RemoveTarget(nullptr);
  rig->RemoveTarget(player);
  EXPECT_EQ(Targets(), (std::vector<Object*>{enemy}));
  EXPECT_EQ(rig->GetCenterPoint(), enemy->transform.Position());
}

TEST_F(MultipleTargetCameraTest, ADestroyedTargetDropsOutOfTheFrame) {
  rig->Init({player, enemy});
  enemy->Destroy();
  // One frame lets the destruction take effect. The reference to the enemy was never removed by
  // hand, so the centre and the spread have to pass over it themselves.
  Run(1 / 60.0f);
  EXPECT_EQ(rig->GetCenterPoint(), player->transform.Position());
  EXPECT_FLOAT_EQ(rig->GetGreatestDistance(), 0);
}

TEST_F(MultipleTargetCameraTest, EndZoomsFrameTheWinner) {
  struct Case {
    const char* name;
    std::function<void(MultipleTargetCamera&)> zoom;
    bool playerStays;
  } cases[] = {{"victory", [](MultipleTargetCamera& m) { m.VictoryZoom(); }, true},
               {"victory fall", [](MultipleTargetCamera& m) { m.VictoryFallZoom(); }, true},
               {"loss fall", [](MultipleTargetCamera& m) { m.LossFallZoom(); }, false}};
  for (const Case& c : cases) {
    rig->Init({player, enemy});
    // The narrowest view goes back to 50 before the zoom, so a result of 25 comes from this case's
    // call and is not left over from the one before.
    rig->maxZoom = 50;
    c.zoom(*rig);
    // The victories keep the player, while the loss keeps the enemy, who won that fight.
    EXPECT_EQ(Targets(), (std::vector<Object*>{c.playerStays ? player : enemy})) << c.name;
    EXPECT_FLOAT_EQ(rig->maxZoom, 25) << c.name;
  }
  // The zooms above may have changed the offset, so its height is put back first. From 14 the
  // camera then ends at 16 over a player at height 0, which shows that a victory lifts the view by
  // 2.
  rig->offset.y = 14;
  rig->Init({player, enemy});
  rig->VictoryZoom();
  Run(6);  // the view eases by the frame time: within 1 % after about five seconds
  EXPECT_NEAR(cam->fieldOfView, 25, 0.5f);
  EXPECT_NEAR(rig->transform().localPosition.y, 16, 0.05f);
  EXPECT_NEAR(rig->transform().localPosition.x, -2, 0.05f);
}

TEST_F(MultipleTargetCameraTest, FeaturesThatSwitchTheEndZoomsOff) {
  flags.Set<CameraConfig>([](CameraConfig& c) { c.noZoomCamera = true; });
  rig->Init({player, enemy});
  rig->GameOverWin(false);
  rig->GameOverLose();
  // Both game over calls must do nothing here: the two targets stay and the narrowest view keeps
  // its 50 degrees.
  EXPECT_EQ(Targets(), (std::vector<Object*>{player, enemy}));
  EXPECT_FLOAT_EQ(rig->maxZoom, 50);

  flags.Set<CameraConfig>([](CameraConfig& c) {
    c.noZoomCamera = false;
    c.isEnabled = true;  // the orbit camera frames the fight instead
  });
  const glm::vec3 before = rig->transform().localPosition;
  // A target at x = 40 would pull the centre sideways if this camera still moved. The list grows
  // to three, yet the position must stay exactly equal, with no tolerance.
  rig->AddTarget(&Target("Extra", {40, 0, 0}));
  Run(1);
  EXPECT_EQ(rig->targets.size(), 3u);
  EXPECT_EQ(rig->transform().localPosition, before);
}

TEST_F(MultipleTargetCameraTest, WithAllPiecesDestroyedOnWinAFallWinKeepsThePlayer) {
  flags.Set<GeneralConfig>([](GeneralConfig& c) { c.DestroyAllPiecesOnWin = true; });
  Object& left = Target("LeftWall", {-14, 0, 0});
  Object& right = Target("RightWall", {33, 0, 0});
  rig->Init({player, enemy, &left, &right});
  EXPECT_EQ(rig->GetCenterPoint(), glm::vec3(9.5f, 0, 0));  // between the walls, whatever the carts do
  rig->AddTarget(&Target("Fifth", {100, 0, 0}));
  // The outermost targets are now the left wall at -14 and the newcomer at 100, so the centre
  // moves to 43.
  EXPECT_FLOAT_EQ(rig->GetCenterPoint().x, (-14 + 100) / 2.0f);
  // Takes the fifth target out again, so the win starts from the two carts and the two walls.
  rig->RemoveTarget(rig->targets.back().Get());
  rig->VictoryFallZoom();
  EXPECT_EQ(Targets(), (std::vector<Object*>{player}));
  EXPECT_TRUE(rig->isGameEnd);
}

TEST_F(MultipleTargetCameraTest, SuddenDeathFramesTheWallsThenNarrows) {
  flags.Set<GeneralConfig>([](GeneralConfig& c) { c.BattleTimer = true; });
  Object& left = Target("LeftWall", {-14, 0, 0});
  Object& right = Target("RightWall", {33, 0, 0});
  Object& edge = *&Engine::Get().Active().Create("Edge", &left);
  // The narrowing lasts 4 seconds here, which makes currentTime = 2 its exact middle.
  rig->durationCamMoveOnBattleTimer = 4;
  rig->Init({player, enemy, &edge});
  rig->AddWallsAsTarget(left, right);
  EXPECT_NEAR(rig->WantedFieldOfView(0), 120, 1e-4f);  // spread 47: the widest view opens fully
  Run(0.8f);
  EXPECT_TRUE(rig->isMinZoomSet);
  // Edge, a child of the left wall, is gone from the list, and the left wall stands in it twice,
  // which AddTarget alone would not allow. The repeat changes neither the centre nor the spread.
  EXPECT_EQ(Targets(), (std::vector<Object*>{player, enemy, &left, &right, &left}));
  rig->currentTime = 2;  // halfway: the widest view is halfway from 65 to 50
  EXPECT_NEAR(rig->WantedFieldOfView(0), 57.5f, 1e-4f);
  // Far past the 4 seconds the view has to stop at 50 and not narrow any further.
  rig->currentTime = 10;
  EXPECT_NEAR(rig->WantedFieldOfView(0), 50, 1e-4f);
}

}  // namespace
