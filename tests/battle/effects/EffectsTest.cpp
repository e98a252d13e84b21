/*
 * Exercises the small fight effects one by one in an empty "Fight" scene: blob shadows, attracted
 * particles, bouncing debris, landing sounds, bursts and the presets they are read from. Each
 * scene test builds its objects, lets the engine run whole frames of a sixtieth of a second, then
 * reads positions, colours or the objects still in the scene. The floor comes from the scene's
 * GroundProfile, which a test sets before it runs frames or projects a blob. The sound tests add a
 * bank of six sounds and listen to what it plays; the preset test needs no scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/effects/BlobProjector.h"
#include "battle/effects/Debris.h"
#include "battle/effects/FightEffects.h"
#include "battle/effects/Props.h"
#include "battle/effects/ShardImpactSound.h"
#include "core/services/AudioManager.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "support/FlagScope.h"
#include "support/LogCapture.h"

using namespace battle::effects;
using engine::scene::Engine;
using engine::scene::Object;

namespace {

// The engine is one shared instance, so it is reset both before and after a test; otherwise
// objects and profiles would leak into the next one.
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
    // The small tolerance absorbs rounding in the sum of frame times: Run(1 / 60.0f) gives exactly
    // one frame, where a bare comparison could slip in an extra one.
    for (float t = 0; t < seconds - 1e-4f; t += 1 / 60.0f) Engine::Get().Frame(1 / 60.0f);
  }
};

// The expected numbers follow from the height over a plane at -5. At 3 the piece is 8 above it:
// the disc slides half of that, 4, along x and z, and its size grows by a tenth of it, from 2 to
// 2.8. At 13 the height is 18, giving 9 and 3.8. The disc itself lies 0.015 over the plane, at
// -4.985.
TEST_F(EffectsTest, TheBlobSlidesGrowsAndFadesWithHeight) {
  Object& owner = Scene().Create("Piece");
  Object& disc = Scene().Create("Blob", &owner);
  disc.transform.localScale = {-2, 2, 1};  // a mirrored owner's disc still grows outward
  disc.Add<engine::render::MeshRenderer>().material.color = {0, 0, 0, 1};
  auto& blob = owner.Add<BlobProjector>();
  blob.blobSprite = &disc;
  // The first frame moves the disc from its owner to the shared container, so blobSprite must be
  // set before it runs.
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
  // Destroying the owner takes the disc along although it is no longer its child; the frame lets
  // the removal finish before the search.
  Run(1 / 60.0f);
  EXPECT_EQ(Scene().Find("Blob"), nullptr);
}

// A repaired cart replaces the old one: its disc must outlive the old cart and keep its first size.
TEST_F(EffectsTest, ARelinkedBlobOutlivesItsOldOwnerAndKeepsItsSize) {
  Object& old = Scene().Create("OldSeat");
  Object& disc = Scene().Create("Blob", &old);
  disc.transform.localScale = {1.5f, 1.5f, 1};
  disc.Add<engine::render::MeshRenderer>();
  auto& first = old.Add<BlobProjector>();
  first.blobSprite = &disc;
  Run(1 / 60.0f);
  // Ten units over the plane at -5, the disc now measures 2.5 instead of 1.5. Were the new
  // projector to take that as its base, the check below would give 2.6 and not 1.6.
  first.Project({0, 5, 0});  // grown by the height
  auto& fresh = Scene().Create("NewSeat").Add<BlobProjector>();
  // Linking comes before the old seat is destroyed: once the disc belongs to the new projector,
  // the old one's end must leave it in the container.
  fresh.Link(first);
  old.Destroy();
  Run(1 / 60.0f);
  Object* container = Scene().Find("BlobShadowContainer");
  ASSERT_NE(container, nullptr);
  ASSERT_EQ(container->Find("Blob"), &disc);
  EXPECT_EQ(fresh.blobSprite.Get(), &disc);
  fresh.Project({0, -4, 0});  // one unit over the plane
  EXPECT_NEAR(disc.transform.localScale.x, 1.6f, 1e-4f);
  // Ownership has passed on in full, so the end of the new seat now removes the disc.
  fresh.object().Destroy();
  Run(1 / 60.0f);
  EXPECT_EQ(container->Find("Blob"), nullptr);
}

// The floor's height replaces the fixed plane. At x = -3 the floor is -2, so an owner at 0 is 2
// above it: the disc slides 1 along x and z, to (-2, 1), and lies 0.015 over the floor. The step
// in the floor at x = 0 lets one profile serve both checks.
TEST_F(EffectsTest, OnTheGroundProfileTheBlobLiesOnTheFloorUnderItsOwner) {
  GroundProfile::Of(Scene()).heightAt = [](float x) { return x < 0 ? -2.0f : 1.0f; };
  Object& owner = Scene().Create("Piece");
  Object& disc = Scene().Create("Blob", &owner);
  disc.Add<engine::render::MeshRenderer>();
  auto& blob = owner.Add<BlobProjector>();
  blob.blobSprite = &disc;
  blob.onGroundProfile = true;
  Run(1 / 60.0f);
  blob.Project({-3, 0, 0});  // 2 over the floor at -2
  EXPECT_NEAR(glm::distance(disc.transform.Position(), glm::vec3(-2, -1.985f, 1)), 0, 1e-4f);
  const glm::vec3 before = disc.transform.Position();
  blob.Project({3, 0.5f, 0});  // under the floor at 1: left where it was
  EXPECT_EQ(disc.transform.Position(), before);
}

TEST_F(EffectsTest, ABlobWithoutADiscSwitchesItselfOff) {
  // The capture has to exist before the first frame, which is when the missing disc is reported.
  support::LogCapture log;
  auto& blob = Scene().Create("Piece").Add<BlobProjector>();
  Run(1 / 60.0f);
  EXPECT_FALSE(blob.enabled());
  EXPECT_TRUE(log.Contains("blobSprite is not assigned in BlobProjector"));
}

// A particle already at the target has no direction to normalize; dividing by its zero distance
// would give NaN, which fails the equality check. It dies by having its age pushed past its
// lifetime, while the far one only moves nearer.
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
  // Ninety frames are 1.5 seconds, inside the lifetime of 2, so the chunk still exists whenever
  // its height is read. Looking at each frame catches the lowest point of a bounce, which a look
  // at the end would miss.
  for (int f = 0; f < 90; ++f) {
    Run(1 / 60.0f);
    lowest = std::min(lowest, chunk.transform.Position().y);
  }
  EXPECT_NEAR(lowest, -2 + d.radius, 1e-3f);  // lands on the surface, never sinks into it
  Run(1);
  EXPECT_EQ(Scene().Find("Chunk"), nullptr);
}

// The packaged bank's stone drops, silent; every sound started is listed with where it plays from.
class ShardSoundTest : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    Object& o = Scene().Create("Audio");
    // The bank is filled while its object is inactive, so the manager is first switched on with
    // all six sounds in place.
    o.SetActive(false);
    auto& bank = o.Add<core::services::AudioManager>();
    for (int n = 1; n <= 6; ++n) bank.sounds.push_back({.name = "stoneDrop" + std::to_string(n)});
    o.SetActive(true);
    // Each start adds a name, but a position is added only if the sound's own object is found, so
    // where can be shorter than played. That is why a test checks both sizes.
    listening_ = core::services::AudioManager::played.Subscribe([this](const std::string& name) {
      played.push_back(name);
      if (Object* at = Scene().Find("Sound_" + name)) where.push_back(at->transform.Position());
    });
  }
  void SetFlag(bool on) {
    flags.Set<core::config::SoundConfig>([on](auto& c) { c.newStoneDrops = on; });
  }
  support::FlagScope flags;
  std::vector<std::string> played;
  std::vector<glm::vec3> where;

 private:
  // Declared after played and where, and so destroyed before them: the handler writes to both
  // vectors and must not outlive them.
  engine::scene::Subscription listening_;
};

TEST_F(ShardSoundTest, AChunkSoundsOnceWhereItFirstLandsThoughItBouncesOn) {
  SetFlag(true);
  GroundProfile::Of(Scene()).heightAt = [](float) { return -2.0f; };
  Object& chunk = Scene().Create("Chunk");
  chunk.transform.localPosition = {0, 1, 0};
  auto& d = chunk.Add<Debris>();
  d.velocity = {2, 0, 0};
  d.bounciness = 0.6f;
  // The lifetime of 3 exceeds the 2.5 seconds run, so the chunk stays to bounce again and a second
  // sound would be counted.
  d.lifetime = 3;
  chunk.Add<ShardImpactSound>();
  Run(2.5f);
  ASSERT_EQ(played.size(), 1u);
  // rfind from position 0 tests the prefix alone, as the number behind it varies.
  EXPECT_EQ(played[0].rfind("stoneDrop", 0), 0u) << played[0];
  ASSERT_EQ(where.size(), 1u);
  EXPECT_NEAR(where[0].y, -2 + d.radius, 1e-3f);  // on the ground, not where it fell from
  // At 2 units a second, x = 0.5 takes a quarter of a second of flight, so a sound played at the
  // starting point fails here.
  EXPECT_GT(where[0].x, 0.5f);
}

TEST_F(ShardSoundTest, OnlyAGroundContactWithTheFeatureOnSounds) {
  struct Case {
    const char* what;
    bool flag;
    std::vector<const char*> contacts;
    size_t sounds;
  };
  const Case cases[] = {
      {"ground twice", true, {"Ground", "Ground"}, 1},
      {"feature off", false, {"Ground", "Ground"}, 0},
      {"a wall, then the ground", true, {"Wall", "", "Ground"}, 1},
      {"never the ground", true, {"Wall", "Player"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetFlag(c.flag);
    played.clear();
    auto& shard = Scene().Create("Shard").Add<ShardImpactSound>();
    for (const char* tag : c.contacts) shard.OnContact(tag);
    EXPECT_EQ(played.size(), c.sounds);
    // The mark is set by a sound, not by a contact: a wall or an empty tag does not use it up, nor
    // does the ground while the feature is off.
    EXPECT_EQ(shard.hasPlayedSound, c.sounds > 0);
  }
}

TEST_F(ShardSoundTest, TheDropIsOneOfTheSixNumberedSounds) {
  SetFlag(true);
  // A shard sounds once, so each draw needs a new one. With equal chances, 300 draws miss a given
  // name about once in 10^24 runs, which keeps this random test steady.
  for (int i = 0; i < 300; ++i) Scene().Create("Shard").Add<ShardImpactSound>().OnContact("Ground");
  const std::set<std::string> names(played.begin(), played.end());
  const std::set<std::string> bank{"stoneDrop1", "stoneDrop2", "stoneDrop3",
                                   "stoneDrop4", "stoneDrop5", "stoneDrop6"};
  EXPECT_EQ(played.size(), 300u);  // none asks for a name the bank lacks, such as stoneDrop7
  EXPECT_EQ(names, bank);
}

TEST_F(EffectsTest, EveryBurstCleansUpAfterItself) {
  GroundProfile::Of(Scene()).heightAt = [](float) { return -2.0f; };
  FightEffects::Hit(Scene(), {0, 0, 0}, {1, 0, 0, 1});
  FightEffects::Spark(Scene(), {0, 0, 0});
  Object& broken = FightEffects::Break(Scene(), {0, 0, 0}, {0, 0, 1, 1});
  FightEffects::Splash(Scene(), {0, -9, 0}, {0, 0.5f, 1, 1});
  FightEffects::Win(Scene(), {0, 5, 0});
  FightEffects::Kill(Scene(), {0, 1, 0}, {1, 0, 0, 1});
  // The chunks are children of the returned object as soon as Break returns, before a frame has
  // run.
  EXPECT_EQ(broken.children().size(), static_cast<size_t>(FightEffectLooks::Shared().breakUp.debris));
  EXPECT_NE(Scene().Find("Flash"), nullptr) << "a glare opens the break";
  // A short look first: without it, a burst that vanished at once would also pass the clean-up
  // check five seconds later.
  Run(0.2f);
  EXPECT_NE(Scene().Find("WinEffect"), nullptr);
  Run(5);
  for (const char* name : {"HitEffect", "SparkEffect", "BreakEffect", "SplashEffect", "WinEffect",
                           "KillEffect", "Flash", "Chunk"})
    EXPECT_EQ(Scene().Find(name), nullptr) << name;
}

// A death reads from afar: the glare outshines a break's, the burst and the chunks outnumber a break's,
// and the camera shakes only with the feature on, then settles where it stood.
TEST_F(EffectsTest, AKillOutdoesABreakAndShakesTheCameraWithTheFeatureOn) {
  const FightEffectLooks& looks = FightEffectLooks::Shared();
  EXPECT_GT(looks.kill.particles.burst, looks.breakUp.particles.burst);
  EXPECT_GT(looks.kill.debris, looks.breakUp.debris);
  EXPECT_GT(looks.flash.particles.size.x, looks.breakUp.particles.size.y);
  Object& eye = Scene().Create("Main Camera");
  eye.tag = "MainCamera";
  eye.Add<engine::render::Camera>();
  support::FlagScope flags;
  for (const bool shake : {false, true}) {
    flags.Set<core::config::FightConfig>([shake](auto& c) { c.cameraShake = shake; });
    FightEffects::Kill(Scene(), {0, 1, 0}, {1, 0, 0, 1});
    float moved = 0;
    // A shake swings through zero, so the largest offset over 12 frames, 0.2 seconds, is kept; a
    // single sample might fall on a crossing.
    for (int i = 0; i < 12; ++i) {
      Run(1 / 60.0f);
      moved = std::max(moved, std::abs(eye.transform.localPosition.x));
    }
    EXPECT_EQ(moved > 0.1f, shake) << shake;
    Run(1);
    EXPECT_NEAR(eye.transform.localPosition.x, 0, 1e-3f) << shake;
  }
}

// A preset's colours may be numbers where a byte's step would move them, and its particle count may be
// kept apart from its burst; a number outside 0 … 1 is named.
TEST(EffectLookTest, ColoursAsNumbersAndAKeptParticleCount) {
  const engine::json::Value json = engine::json::Parse(
      R"({"burst": 30, "maxParticles": 34, "startColor": [0.93, 0.13, 0.2], "endColor": [0.75, 0.05, 0.12, 0]})");
  const EffectLook look = EffectLook::Read(engine::assets::Reader("effects/fight.json", json, "blood"));
  EXPECT_EQ(look.particles.maxParticles, 34);
  // Three numbers give an opaque colour, with alpha 1; a fourth is taken as the alpha, even when
  // it is 0.
  EXPECT_EQ(look.particles.startColor, glm::vec4(0.93f, 0.13f, 0.2f, 1));
  EXPECT_EQ(look.particles.endColor, glm::vec4(0.75f, 0.05f, 0.12f, 0));
  const engine::json::Value counted =
      engine::json::Parse(R"({"burst": 30, "rate": 10, "lifetime": [0.2, 0.5]})");
  // Without a count of its own the preset derives one: the burst of 30 plus 10 a second over the
  // longest lifetime of 0.5 is 35, and the result is one more, 36.
  EXPECT_EQ(EffectLook::Read(engine::assets::Reader("f", counted)).particles.maxParticles, 36);
  // The burst is valid in all three, so the error must come from the other key: a colour number
  // over 1, a colour of two numbers, a particle count of zero.
  for (const char* bad : {R"({"burst": 1, "startColor": [1.5, 0, 0]})", R"({"burst": 1, "endColor": [1, 0]})",
                          R"({"burst": 1, "maxParticles": 0})"}) {
    const engine::json::Value value = engine::json::Parse(bad);
    EXPECT_THROW(EffectLook::Read(engine::assets::Reader("effects/fight.json", value)),
                 engine::assets::AssetError)
        << bad;
  }
}

}  // namespace
