/*
 * Checks the manager that turns frame time into fixed physics steps and eases the time scale
 * towards a target. Some tests call Advance directly to count steps, others run engine frames of
 * 1/60 s to see changes over real time. The battle fixture provides the one instance they share.
 */
#include "battle/physics/Physics2DSimulationManager.h"

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"

namespace battle::physics {
namespace {

class Physics2DSimulationManagerTest : public BattleFixture {
 protected:
  Physics2DSimulationManager& stepper() { return *Physics2DSimulationManager::Instance(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::scene::Engine::Get().Frame(1 / 60.0f);
  }
};

TEST_F(Physics2DSimulationManagerTest, WholeFixedStepsRunAndTheRestCarriesOver) {
  auto& s = stepper();
  s.fixedStep = 0.02f;
  EXPECT_EQ(s.Advance(0.05f), 2);
  // 0.05 s holds two steps of 0.02 s and leaves 0.01 s, which the next 0.01 s completes to a third
  // step.
  EXPECT_NEAR(s.Accumulated(), 0.01f, 1e-5f);
  EXPECT_EQ(s.Advance(0.01f), 1);
  EXPECT_EQ(s.Advance(0.5f), 25);  // a long frame is caught up in full
}

TEST_F(Physics2DSimulationManagerTest, StepsFollowTheTimeScaleAndStopWhenInactive) {
  auto& ball = scene().Create("Ball");
  ball.transform.localPosition = {0, 10, 0};
  auto& body = ball.Add<engine::physics::Body2D>();
  ball.Add<engine::physics::Collider2D>();
  auto& s = stepper();
  // A transition speed of 0 makes the scale jump to its target instead of easing.
  s.transitionSpeed = 0;
  s.targetTimeScale = 0.5f;
  s.Advance(0.2f);
  EXPECT_NEAR(body.Velocity().y, -9.81f * 0.1f, 0.02f);  // 0.2 s of frames moved 0.1 s of physics

  s.physicsSimulationActive = false;
  const glm::vec2 at = body.Position();
  EXPECT_EQ(s.Advance(0.3f), 0);
  // Time that passes while inactive is dropped, so there is no burst of steps to catch up on
  // afterwards.
  EXPECT_FLOAT_EQ(s.Accumulated(), 0);
  EXPECT_EQ(body.Position(), at);
}

TEST_F(Physics2DSimulationManagerTest, SlowMotionEasesDownAndReturnsOnRealTime) {
  auto& s = stepper();
  // The scale falls from 1 by 0.5 per second: 0.5 after 60 frames, and 0.25 after 90, with one
  // frame to spare. The two seconds until the return are not stretched by the slow motion.
  s.SetTimeScale(0.25f, 0.5f, 2);
  Frames(60);
  EXPECT_NEAR(s.timeScale, 0.5f, 0.01f);
  Frames(31);
  EXPECT_FLOAT_EQ(s.timeScale, 0.25f);
  EXPECT_FLOAT_EQ(s.targetTimeScale, 0.25f);
  Frames(30);  // 2 s after the call the target becomes 1, reached at 1 per second
  EXPECT_FLOAT_EQ(s.targetTimeScale, 1);
  Frames(30);
  EXPECT_NEAR(s.timeScale, 0.75f, 0.04f);
}

TEST_F(Physics2DSimulationManagerTest, AnImmediateChangeAndALaterCallCancelsThePendingReturn) {
  auto& s = stepper();
  s.SetTimeScale(0.5f, 0, 1);
  Frames(1);
  EXPECT_FLOAT_EQ(s.timeScale, 0.5f);
  // A last argument of 0 asks for no return. The first call's return was due after 1 s, well
  // within the 120 frames that follow.
  s.SetTimeScale(0.3f, 0, 0);
  Frames(120);
  EXPECT_FLOAT_EQ(s.timeScale, 0.3f);
}

TEST_F(Physics2DSimulationManagerTest, ASecondManagerDestroysItself) {
  // A Ref turns empty once its object is gone, where a plain reference would dangle.
  engine::scene::Ref<engine::scene::Object> second(scene().Create("Second"));
  second->Add<Physics2DSimulationManager>();
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_NE(Physics2DSimulationManager::Instance(), nullptr);
}

}  // namespace
}  // namespace battle::physics
