#include <gtest/gtest.h>

#include "battle/effects/BlobProjector.h"
#include "battle/effects/Debris.h"
#include "battle/effects/FightEffects.h"
#include "battle/effects/Props.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "support/LogCapture.h"

using namespace battle::effects;
using engine::scene::Engine;
using engine::scene::Object;

namespace {

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Fight", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("Fight");
  }
  void TearDown() override { Engine::Get().Reset(); }
  static engine::scene::Scene& Scene() { return Engine::Get().Active(); }
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 1 / 60.0f) Engine::Get().Frame(1 / 60.0f);
  }
};

TEST_F(EffectsTest, TheBlobSlidesGrowsAndFadesWithHeight) {
  Object& owner = Scene().Create("Piece");
  Object& disc = Scene().Create("Blob", &owner);
  disc.transform.localScale = {-2, 2, 1};  // a mirrored owner's disc still grows outward
  disc.Add<engine::render::MeshRenderer>().material.color = {0, 0, 0, 1};
  auto& blob = owner.Add<BlobProjector>();
  blob.blobSprite = &disc;
  Run(1 / 60.0f);
  ASSERT_EQ(disc.parent()->name, "BlobShadowContainer");
  struct Case {
    float height;
    glm::vec3 at;
    float scale;
    float alpha;
  } cases[] = {{3, {4, -4.985f, 4}, 2.8f, 0.4f}, {13, {9, -4.985f, 9}, 3.8f, 0.1f}};
  for (const Case& c : cases) {
    blob.Project({0, c.height, 0});
    const glm::vec3 at = disc.transform.Position();
    EXPECT_NEAR(glm::distance(at, c.at), 0, 1e-4f) << c.height;
    EXPECT_NEAR(disc.transform.localScale.x, c.scale, 1e-4f) << c.height;
    EXPECT_NEAR(disc.Get<engine::render::MeshRenderer>()->material.color.a, c.alpha, 1e-4f) << c.height;
  }
  const glm::vec3 before = disc.transform.Position();
  blob.Project({3, -6, 0});  // under the ground: the blob stays as it was
  EXPECT_EQ(disc.transform.Position(), before);
  owner.Destroy();
  Run(1 / 60.0f);
  EXPECT_EQ(Scene().Find("Blob"), nullptr);
}

TEST_F(EffectsTest, ABlobWithoutADiscSwitchesItselfOff) {
  support::LogCapture log;
  auto& blob = Scene().Create("Piece").Add<BlobProjector>();
  Run(1 / 60.0f);
  EXPECT_FALSE(blob.enabled());
  EXPECT_TRUE(log.Contains("blobSprite is not assigned in BlobProjector"));
}

TEST_F(EffectsTest, ParticlesAreDrawnToTheTargetAndDieThere) {
  ParticleMover mover;
  std::vector<engine::render::Particle> particles(2);
  particles[0].position = {0, 0, 0};  // at the target: no direction
  particles[1].position = {10, 0, 0};
  particles[1].lifetime = 2;
  mover.Attract(particles, {0, 0, 0}, 0.1f);
  EXPECT_EQ(particles[0].position, glm::vec3(0));
  EXPECT_GT(particles[0].age, particles[0].lifetime);
  EXPECT_LT(particles[1].position.x, 10);
  EXPECT_LT(particles[1].age, particles[1].lifetime);
}

TEST_F(EffectsTest, DebrisBouncesOnTheGroundThenGoes) {
  GroundProfile::Of(Scene()).heightAt = [](float x) { return x < 5 ? -2.0f : -9.0f; };
  Object& chunk = Scene().Create("Chunk");
  chunk.transform.localPosition = {0, 3, 0};
  auto& d = chunk.Add<Debris>();
  d.velocity = {1, 0, 0};
  d.lifetime = 2;
  float lowest = 10;
  for (int f = 0; f < 90; ++f) {
    Run(1 / 60.0f);
    lowest = std::min(lowest, chunk.transform.Position().y);
  }
  EXPECT_NEAR(lowest, -2 + d.radius, 1e-3f);  // lands on the surface, never sinks into it
  Run(1);
  EXPECT_EQ(Scene().Find("Chunk"), nullptr);
}

TEST_F(EffectsTest, EveryBurstCleansUpAfterItself) {
  GroundProfile::Of(Scene()).heightAt = [](float) { return -2.0f; };
  FightEffects::Hit(Scene(), {0, 0, 0}, {1, 0, 0, 1});
  FightEffects::Spark(Scene(), {0, 0, 0});
  Object& broken = FightEffects::Break(Scene(), {0, 0, 0}, {0, 0, 1, 1});
  FightEffects::Splash(Scene(), {0, -9, 0}, {0, 0.5f, 1, 1});
  FightEffects::Win(Scene(), {0, 5, 0});
  EXPECT_EQ(broken.children().size(), static_cast<size_t>(FightEffectLooks::Shared().breakUp.debris));
  Run(0.2f);
  EXPECT_NE(Scene().Find("WinEffect"), nullptr);
  Run(5);
  for (const char* name : {"HitEffect", "SparkEffect", "BreakEffect", "SplashEffect", "WinEffect"})
    EXPECT_EQ(Scene().Find(name), nullptr) << name;
}

}  // namespace
