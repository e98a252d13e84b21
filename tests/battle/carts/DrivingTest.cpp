/*
 * Steers a player cart and an enemy cart through their controllers and checks direction, speed,
 * wheel thrust, wheel spin, smoke and the enemy's answers. The drags are made by calling the
 * pointer methods by hand, so the point a drag is measured from carries over from one call to the
 * next and their order matters. Results that need time, such as the delayed mirroring, are reached
 * with Run; the other rules are read straight after one direct call. Both carts are welded and
 * activated before a test body begins.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "battle/BattleFixture.h"
#include "battle/carts/EnemyController.h"
#include "battle/carts/Piece.h"
#include "battle/carts/PlayerController.h"
#include "battle/effects/Props.h"
#include "engine/input/Input.h"
#include "engine/physics/Body2D.h"
#include "support/FlagScope.h"

namespace battle::carts {
namespace {

class DrivingTest : public BattleFixture {
 protected:
  // The carts start 10 units apart at the same height. The joins come before Activate, and both
  // controllers are fetched after it, so the tests work on carts that are already fighting.
  void SetUp() override {
    BattleFixture::SetUp();
    player = &Blueprint(10, {0, -4.4f});  // three wheels
    enemy = &Blueprint(1, {10, -4.4f}, true);
    Run(0.05f);
    for (auto* c : {player, enemy})  // welded as a drawing would, so that no wheel falls off
      for (auto& w : c->wheels) w->Join(*c->seat);
    player->Activate();
    enemy->Activate();
    driver = player->object().Get<PlayerController>();
    enemyDriver = enemy->object().Get<EnemyController>();
  }
  Cart* player = nullptr;
  Cart* enemy = nullptr;
  PlayerController* driver = nullptr;
  EnemyController* enemyDriver = nullptr;
};

TEST_F(DrivingTest, TheDragSetsDirectionAndSpeedFromTheLastChangeOfDirection) {
  ASSERT_EQ(driver->enemyController.Get(), enemyDriver);
  // The first move, to 150, only turns the direction to 1, and 150 becomes the point that speed is
  // measured from. At 200 the finger is 50 pixels past it, which gives 0.5; at 400 it is 250
  // pixels past, which is capped at 1.
  driver->PointerDown({100, 500});
  driver->PointerHeld({150, 500});
  EXPECT_EQ(driver->goDir, 1);
  EXPECT_FLOAT_EQ(driver->speed, 0);
  driver->PointerHeld({200, 500});
  EXPECT_FLOAT_EQ(driver->speed, 0.5f);
  driver->PointerHeld({400, 500});
  EXPECT_FLOAT_EQ(driver->speed, 1);
  driver->PointerHeld({400, 500});  // held still: unchanged
  EXPECT_EQ(driver->goDir, 1);
  EXPECT_FLOAT_EQ(driver->speed, 1);
  // Position 399 is now the new reference, so speed falls from 1 to 0 with the turn instead of
  // carrying over.
  driver->PointerHeld({399, 500});  // one pixel back reverses at once
  EXPECT_EQ(driver->goDir, -1);
  EXPECT_FLOAT_EQ(driver->speed, 0);
  driver->PointerUp();
  EXPECT_EQ(driver->goDir, 0);
}

// The numbers fit a base of 15 with a bias of 20 towards the wheel that leads: 15 - 20 = -5 at the
// back, 15 + 20 = 35 at the front and 15 in the middle. A win halves the result, 35 to 17.5.
TEST_F(DrivingTest, BackAndFrontWheelsAreBiasedAndAWinHalvesTheThrust) {
  driver->goDir = 1;
  Piece& back = *player->backWheel;
  Piece& front = *player->frontWheel;
  Piece& middle = *player->wheels[1];
  // One wheel acting as both ends would take both biases, so the expected numbers need two
  // distinct wheels.
  ASSERT_NE(&back, &front);
  struct Case {
    Piece* wheel;
    bool win;
    float thrust;
  };
  for (Case c : {Case{&back, false, -5}, Case{&front, false, 35}, Case{&middle, false, 15},
                 Case{&front, true, 17.5f}}) {
    SCOPED_TRACE(c.wheel->object().name);
    EXPECT_FLOAT_EQ(driver->WheelThrust(*c.wheel, c.win), c.thrust);
  }
  // The bias follows the direction, not the wheel: driving left makes the back wheel the leading
  // one, and it gets the 35.
  driver->goDir = -1;
  EXPECT_FLOAT_EQ(driver->WheelThrust(back, false), 35);
}

TEST_F(DrivingTest, TheEnemyMirrorsThePlayerAfterADelayAndDrivesAlongItsUnmirroredRightAxis) {
  driver->PointerDown({100, 500});
  driver->PointerHeld({120, 500});
  // The delay lies between these two runs: nothing has reached the enemy after 0.05 s, and the
  // mirrored direction is there by 0.55 s.
  Run(0.05f);
  EXPECT_EQ(enemyDriver->goDir, 0);
  Run(0.5f);
  EXPECT_EQ(enemyDriver->goDir, -1);
  driver->PointerUp();
  // This wait is longer than the turn above needed, so a release that was passed on would have
  // shown by now.
  Run(0.6f);
  EXPECT_EQ(enemyDriver->goDir, -1);                   // a release is not passed on
  EXPECT_LT(enemy->seat->rb()->Velocity().x, -0.05f);  // towards the player, whatever its mirror
}

TEST_F(DrivingTest, TheEnemyTurnsBackAtTheArenaEdges) {
  struct Case {
    float seatX;
    float goDir;
    bool aggro;
    bool push;
    float after;
  };
  // Positions 21 and -5 lie past the edges and 5 lies inside. Without the flag a cart heading
  // outwards simply gets the opposite sign. With it the turn is stronger and uneven, -3 from the
  // right and 2 from the left. The push setting counts only together with the flag: at 5 it leaves
  // 1 without it and gives -3 with it.
  const Case cases[] = {{21, 1, false, false, -1}, {-5, -1, false, false, 1}, {21, 1, true, false, -3},
                        {-5, -1, true, false, 2},  {5, 1, false, true, 1},    {5, 1, true, true, -3}};
  support::FlagScope flags;
  for (const Case& c : cases) {  // the flag is read at every step, so a remote change applies at once
    SCOPED_TRACE(c.seatX);
    enemy->seat->transform().SetPosition({c.seatX, 0, 0});
    enemyDriver->goDir = c.goDir;
    flags.Set<core::config::VESKConfig>([&c](auto& v) { v.EnemiesAggroEdge = c.aggro; });
    enemyDriver->push = c.push;
    // The rule is called directly, with no frame in between, so physics cannot move the seat and
    // no timer can change the direction before the check.
    enemyDriver->EdgeRule();
    EXPECT_EQ(enemyDriver->goDir, c.after);
  }
}

TEST_F(DrivingTest, AHardEnemyCyclesOnItsOwnTimer) {
  enemy->isHard = true;
  // The player's change of direction loads the timer with this value, so 1.01 s is just enough to
  // run it out.
  enemyDriver->agressive = 1;
  enemyDriver->onPlayerChangeDir();
  EXPECT_FLOAT_EQ(enemyDriver->timer, 1);
  enemyDriver->goDir = 0;
  // Each expiry moves the direction one place along the cycle 0, -1, 1 and back to 0, and loads a
  // new interval. Intervals are checked by their bounds, since they are not one fixed number.
  enemyDriver->HardTimer(1.01f);
  EXPECT_EQ(enemyDriver->goDir, -1);
  EXPECT_GE(enemyDriver->timer, 1.2f);
  EXPECT_LE(enemyDriver->timer, 3.2f);
  // Placing the timer just under zero makes the next call expire at once, without waiting out the
  // interval loaded before.
  enemyDriver->timer = -0.01f;
  enemyDriver->HardTimer(0.02f);
  EXPECT_EQ(enemyDriver->goDir, 1);
  enemyDriver->timer = -0.01f;
  enemyDriver->HardTimer(0.02f);
  EXPECT_EQ(enemyDriver->goDir, 0);
  EXPECT_GE(enemyDriver->timer, 0.8f);
  enemyDriver->goDir = -3;  // the strong turns keep their value
  enemyDriver->timer = -0.01f;
  enemyDriver->HardTimer(0.02f);
  EXPECT_EQ(enemyDriver->goDir, -3);
}

TEST_F(DrivingTest, WheelLooksSpinWithTheDriveWhileTheirPieceHoldsTogether) {
  ASSERT_EQ(driver->wheels.size(), player->wheels.size());
  ASSERT_EQ(enemyDriver->wheels.size(), enemy->wheels.size());
  // Reads the turn about z in degrees, where clockwise is negative. The value wraps at half a
  // turn, so the angles expected below stay well under 180.
  auto angle = [](effects::WheelVisual* w) {
    return glm::degrees(glm::eulerAngles(w->transform().localRotation).z);
  };
  effects::WheelVisual* look = driver->wheels.front().Get();
  // The hold at 150 has speed 0 and turns nothing, so the whole -5 comes from the hold at 200.
  driver->PointerDown({100, 500});
  driver->PointerHeld({150, 500});
  driver->PointerHeld({200, 500});  // speed 0.5 to the right: 5 degrees a frame, clockwise
  EXPECT_NEAR(angle(look), -5, 1e-3f);
  look->piece->alive = false;
  // At 250 the finger is 100 pixels past the reference, so a wheel that still turned would clearly
  // leave -5.
  driver->PointerHeld({250, 500});
  EXPECT_NEAR(angle(look), -5, 1e-3f) << "a broken wheel's look stands still";

  effects::WheelVisual* enemyLook = enemyDriver->wheels.front().Get();
  enemyDriver->goDir = 1;
  enemyDriver->Step(0.02f);  // 1 x thrust 15 x 5 degrees a step
  EXPECT_NEAR(angle(enemyLook), -75, 1e-2f);
}

TEST_F(DrivingTest, TheTrailingWheelSmokesWhileTheDriveHolds) {
  // Gives null for a wheel without the smoke child, which is how the enemy's wheels are told apart
  // below.
  auto smoke = [](Piece* wheel) {
    engine::scene::Object* o = wheel->object().Find("SmokeWheels");
    return o ? o->Get<engine::render::ParticleSystem>() : nullptr;
  };
  auto* back = smoke(player->backWheel.Get());
  auto* front = smoke(player->frontWheel.Get());
  ASSERT_TRUE(back && front);
  EXPECT_EQ(smoke(enemy->wheels[0].Get()), nullptr) << "only the player's drive smokes";
  driver->PointerDown({100, 500});
  driver->PointerHeld({150, 500});
  EXPECT_TRUE(back->IsPlaying());
  EXPECT_FALSE(front->IsPlaying());
  // Ten pixels back reverse the drive to the left, so the trailing wheel, and the smoke with it,
  // changes from back to front.
  driver->PointerHeld({140, 500});
  EXPECT_FALSE(back->IsPlaying());
  EXPECT_TRUE(front->IsPlaying());
  driver->PointerUp();
  EXPECT_FALSE(back->IsPlaying() || front->IsPlaying());
  // The older back smoke is turned half round about its up axis, once; the front one is left as it is.
  const glm::quat half = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(back->transform().localRotation, half)), 1, 1e-4f);
  EXPECT_NEAR(std::abs(glm::dot(front->transform().localRotation, glm::quat(1, 0, 0, 0))), 1, 1e-4f);
}

// The arrow keys set the direction for as long as they are held, left over right; they give no speed.
TEST_F(DrivingTest, HeldArrowKeysKeepTheDirection) {
  state = GameState::play;
  auto& input = engine::input::Input::Get();
  // Unlike the drags above, keys reach the controller through the frame, so each check needs a Run
  // first.
  input.FeedKey("right", true);
  for (int frame = 0; frame < 3; ++frame) {
    driver->goDir = 0;  // a release of the finger between frames
    Run(1 / 60.0f);
    EXPECT_EQ(driver->goDir, 1) << "frame " << frame;
  }
  input.FeedKey("left", true);
  Run(1 / 60.0f);
  EXPECT_EQ(driver->goDir, -1);
  EXPECT_FLOAT_EQ(driver->speed, 0);
  // The input object is shared by the whole process, so a key left down would still steer the
  // carts of later tests.
  input.FeedKey("left", false);
  input.FeedKey("right", false);
}

}  // namespace
}  // namespace battle::carts
