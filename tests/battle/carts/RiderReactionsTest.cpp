#include <gtest/gtest.h>

#include "battle/carts/CartBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Engine.h"

namespace battle::carts {
namespace {

// Each reaction of the packaged rider animations starts on its trigger, moves the rider, and returns to
// rest with the rider's own scale and angle, so a rider is never left squashed or tilted.
TEST(RiderReactionsTest, EachReactionPlaysAndComesBackToRest) {
  auto& engine = engine::scene::Engine::Get();
  engine.Reset();
  engine.RegisterScene("Riders", [](engine::scene::Scene&) {});
  engine.LoadScene("Riders");
  engine.Frame(0.02f);
  auto& rider = engine.Active().Create("Rider");
  auto& animator = rider.Add<engine::anim::Animator>(engine::anim::Controller::Load(kRiderAnimations));
  engine.Frame(0.02f);
  for (const char* reaction : {"Clap", "Cheer", "Wave"}) {
    animator.SetTrigger(reaction);
    bool moved = false;
    engine.Frame(0.02f);
    EXPECT_TRUE(animator.IsInState(reaction)) << reaction;
    for (int i = 0; i < 60; ++i) {
      engine.Frame(0.02f);
      const glm::vec3 s = rider.transform.localScale;
      moved = moved || glm::length(s - glm::vec3(1)) > 0.05f || std::abs(rider.transform.AngleZ()) > 3;
    }
    EXPECT_TRUE(moved) << reaction;
    EXPECT_TRUE(animator.IsInState("Idle")) << reaction;
    EXPECT_NEAR(rider.transform.localScale.y, 1, 1e-4) << reaction;
    EXPECT_NEAR(rider.transform.AngleZ(), 0, 1e-3) << reaction;
  }
  engine.Reset();
}

}  // namespace
}  // namespace battle::carts
