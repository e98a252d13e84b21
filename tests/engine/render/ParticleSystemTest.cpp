/*
 * Drives a particle system by hand with chosen time steps and checks how many particles live and
 * how they move, shrink and fade. Play starts emission by burst or rate and Update advances it;
 * Emit and Simulate are used where a test wants an exact number of particles and no further
 * emission.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

using namespace engine::render;

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem& Make() {
    auto& o = scene_.Create("Sparks");
    o.transform.localPosition = {1, 2, 3};
    return o.Add<ParticleSystem>();
  }
  engine::scene::Scene scene_{"Test"};
};

TEST_F(ParticleSystemTest, BurstEmitsAtTheObjectAndDiesAfterItsLifetime) {
  ParticleSystem& ps = Make();
  ps.settings.burst = 30;
  ps.settings.lifetime = {0.5f, 0.8f};
  ps.settings.loop = false;
  ps.Play();
  ASSERT_EQ(ps.Particles().size(), 30u);
  for (const Particle& p : ps.Particles()) EXPECT_EQ(p.position, glm::vec3(1, 2, 3));
  // 0.4 s is below the shortest lifetime, so all 30 still live; the next step brings the age to
  // 0.81 s, past the longest.
  ps.Update(0.4f);
  EXPECT_EQ(ps.Particles().size(), 30u);
  EXPECT_FALSE(ps.IsPlaying()) << "a one-shot stops emitting after its burst";
  ps.Update(0.41f);
  EXPECT_TRUE(ps.Particles().empty());
  EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, RateEmitsOverTimeUpToTheCap) {
  ParticleSystem& ps = Make();
  ps.settings.rate = 100;
  ps.settings.lifetime = {10, 10};
  ps.Play();
  // One second at 100 a second is about 1.67 particles per update, so the fraction has to carry
  // over; rounding each update would give 60 or 120.
  for (int i = 0; i < 60; ++i) ps.Update(1 / 60.0f);
  EXPECT_NEAR(static_cast<int>(ps.Particles().size()), 100, 1);
  // Another second would bring about 200, and the lifetime of 10 s lets none die, so the cap alone
  // stops the count at 120.
  ps.settings.maxParticles = 120;
  for (int i = 0; i < 60; ++i) ps.Update(1 / 60.0f);
  EXPECT_EQ(ps.Particles().size(), 120u);
}

TEST_F(ParticleSystemTest, GravityAndOverLifeCurvesAndWrittenParticles) {
  ParticleSystem& ps = Make();
  ps.settings.speed = {0, 0};
  ps.settings.size = {2, 2};
  ps.settings.endSize = 0.5f;
  ps.settings.lifetime = {1, 1};
  ps.settings.startColor = {1, 0, 0, 1};
  ps.settings.endColor = {0, 0, 1, 0};
  ps.Emit(2);
  // Half of the lifetime of 1 s: the colour is midway between start and end. endSize is a factor
  // on the starting size, so 2 * (1 + 0.5) / 2 = 1.5.
  for (int i = 0; i < 5; ++i) ps.Simulate(0.1f);
  const Particle& p = ps.Particles()[0];
  EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-4f);
  EXPECT_LT(p.position.y, 2);
  EXPECT_NEAR(ps.SizeOf(p), 1.5f, 1e-4f);
  EXPECT_NEAR(ps.ColorOf(p).r, 0.5f, 1e-4f);
  EXPECT_NEAR(ps.ColorOf(p).a, 0.5f, 1e-4f);
  ps.Particles()[1].age = 1;  // a written particle ends at the next step
  // Even a step of no length removes a particle whose age has reached its lifetime.
  ps.Simulate(0);
  EXPECT_EQ(ps.Particles().size(), 1u);
}

}  // namespace
