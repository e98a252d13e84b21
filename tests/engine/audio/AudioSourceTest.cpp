/*
 * Plays sources into a loopback output and judges them by the level of the samples rendered, so no
 * sound hardware is needed. The fixture opens the loopback and loads a scene, and Source makes a
 * looping tone that a test then plays, pauses, groups or places in space. Audio time advances only
 * when samples are rendered, which OutputRms does on each call, so measuring also moves playback
 * on. The last test stands outside the fixture because it needs a system with no device.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

using namespace engine::audio;
using audiotest::OutputRms;

namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // If this fails, SetUp returns at once and GoogleTest skips the test body, though TearDown
    // still runs.
    ASSERT_TRUE(AudioSystem::Get().OpenLoopback());
    engine::scene::Engine::Get().Reset();
    engine::scene::Engine::Get().RegisterScene("Audio", [](engine::scene::Scene&) {});
    engine::scene::Engine::Get().LoadScene("Audio");
  }
  void TearDown() override {
    // The scene goes first, so sources are destroyed while the audio system is still open. Pause
    // and mixer groups live in the singleton and would otherwise carry over into the next test.
    engine::scene::Engine::Get().Reset();
    AudioSystem::Get().SetPaused(false);
    AudioSystem::Get().mixer().Clear();
    AudioSystem::Get().Close();
  }
  AudioSource& Source(glm::vec3 at = glm::vec3(0)) {
    auto& o = engine::scene::Engine::Get().Active().Create("speaker");
    o.transform.localPosition = at;
    auto& s = o.Add<AudioSource>();
    s.clip = audiotest::Tone();
    // Looping keeps the level steady however many samples a test renders before it measures.
    s.loop = true;
    return s;
  }
};

TEST_F(AudioSourceTest, APlayedClipReachesTheOutputAndStopSilencesIt) {
  EXPECT_LT(OutputRms(), 1e-4f);
  AudioSource& s = Source();
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_GT(OutputRms(), 0.1f);
  s.Stop();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_LT(OutputRms(), 1e-4f);
}

TEST_F(AudioSourceTest, ClipsAndSourcesPlayAgainAfterTheDeviceIsReopened) {
  AudioSource& s = Source();
  s.Play();
  ASSERT_GT(OutputRms(), 0.1f);
  AudioSystem::Get().Close();
  // Closing ends playback, and reopening does not bring it back by itself: the source needs a new
  // Play, but neither it nor its clip has to be rebuilt.
  EXPECT_FALSE(s.IsPlaying());
  ASSERT_TRUE(AudioSystem::Get().OpenLoopback());
  s.Play();
  EXPECT_GT(OutputRms(), 0.1f);
}

TEST_F(AudioSourceTest, GlobalPauseSilencesEverythingAndHoldsBackNewSounds) {
  AudioSource& a = Source();
  a.Play();
  AudioSystem::Get().SetPaused(true);
  EXPECT_LT(OutputRms(), 1e-4f);
  AudioSource& b = Source();
  b.Play();  // started while paused: waits for the resume
  EXPECT_LT(OutputRms(), 1e-4f);
  // Read while paused. The next OutputRms renders 512 + 4410 frames at 44100 a second, so the
  // position should move on by about 0.11 s and include nothing from the pause.
  const float posA = a.Time();
  AudioSystem::Get().SetPaused(false);
  const float both = OutputRms();
  EXPECT_GT(both, 0.1f);
  EXPECT_NEAR(a.Time() - posA, (512 + 4410) / 44100.0f, 0.02f);  // it went on from where it paused
  b.Stop();
  // Shows that b really joined in after the resume: had it stayed silent, stopping it would leave
  // the level unchanged.
  EXPECT_LT(OutputRms(), both * 0.75f);
}

TEST_F(AudioSourceTest, MixerGroupsScaleAndMuteTheirSources) {
  Mixer& mixer = AudioSystem::Get().mixer();
  mixer.Add({"Sfx"});
  // Breaks sits under Sfx, and its volume is reached from outside by the parameter name
  // BreaksVolume.
  mixer.Add({"Breaks", "Sfx", 0, false, "BreaksVolume"});
  AudioSource& s = Source();
  s.group = "Breaks";
  s.Play();
  const float full = OutputRms();
  ASSERT_GT(full, 0.1f);
  EXPECT_TRUE(mixer.SetFloat("BreaksVolume", -20));
  // The parameter is in decibels: -20 dB is a factor of 10^(-20/20) = 0.1 in amplitude.
  EXPECT_NEAR(OutputRms() / full, 0.1f, 0.01f);
  mixer.SetMuted("Sfx", true);  // a muted parent silences its children
  EXPECT_LT(OutputRms(), 1e-4f);
  mixer.SetMuted("Sfx", false);
  EXPECT_FALSE(mixer.SetFloat("NoSuchParameter", 0));
  float db = 0;
  EXPECT_TRUE(mixer.GetFloat("BreaksVolume", db));
  // Muting the parent left the child's own volume untouched, so the level returns to a tenth once
  // the mute is lifted.
  EXPECT_FLOAT_EQ(db, -20);
  EXPECT_NEAR(OutputRms() / full, 0.1f, 0.01f);
}

TEST_F(AudioSourceTest, SpatialSourcesFadeLinearlyBetweenMinAndMaxDistance) {
  struct Case {
    float distance, gain;
  };
  // Between the two distances the gain is 1 - (d - 1) / 10, so 3.5 gives 0.75 and 6 gives 0.5. The
  // first case must be one with full gain, since its level becomes the reference for the rest.
  const Case cases[] = {{0.5f, 1}, {1, 1}, {3.5f, 0.75f}, {6, 0.5f}, {11, 0}, {20, 0}};
  float reference = 0;
  for (const Case& c : cases) {
    AudioSource& s = Source(glm::vec3(0, 0, -c.distance));  // straight ahead of the listener
    s.spatial = true;
    s.minDistance = 1;
    s.maxDistance = 11;
    s.Play();
    const float rms = OutputRms();
    if (reference == 0) reference = rms;
    EXPECT_NEAR(rms / reference, c.gain, 0.03f) << "at " << c.distance;
    // Earlier sources stay in the scene, so each is stopped before the next is measured.
    s.Stop();
  }
  EXPECT_GT(reference, 0.1f);
}

TEST_F(AudioSourceTest, AMutedListenerHearsNothing) {
  auto& ears = engine::scene::Engine::Get().Active().Create("ears").Add<AudioListener>();
  Source().Play();
  EXPECT_GT(OutputRms(), 0.1f);
  ears.mute = true;
  // No engine frame runs in this test, so the changed mute has to be passed on by hand.
  ears.Follow();
  EXPECT_LT(OutputRms(), 1e-4f);
}

TEST_F(AudioSourceTest, ASourceOnTheListenersRightIsHeardOnTheRight) {
  auto& earsObject = engine::scene::Engine::Get().Active().Create("ears");
  earsObject.transform.localPosition = glm::vec3(2, 0, 1);
  earsObject.transform.localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  earsObject.Add<AudioListener>();
  const glm::vec3 right = earsObject.transform.Right();
  // The quarter turn about Y points the listener's right along -Z, which puts the source at (2, 0,
  // -4). If the rotation were ignored, the source would be straight ahead and equally loud in both
  // ears.
  AudioSource& s = Source(earsObject.transform.Position() + right * 5.0f);
  s.spatial = true;
  s.Play();
  // This first block is thrown away; only the next one is measured.
  AudioSystem::Get().Render(512);
  const std::vector<float> out = AudioSystem::Get().Render(4410);
  float left = 0, rightEar = 0;
  // Samples are interleaved, left then right. The sums are of squares, so a factor of 4 means
  // twice the amplitude.
  for (size_t i = 0; i + 1 < out.size(); i += 2) {
    left += out[i] * out[i];
    rightEar += out[i + 1] * out[i + 1];
  }
  EXPECT_GT(rightEar, left * 4);
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndEnd) {
  AudioSource& s = Source();
  s.Play();
  const float one = OutputRms();
  s.PlayOneShot(audiotest::Tone(0.3f), 1);
  EXPECT_GT(OutputRms(), one * 1.5f);  // the same tone in phase adds up
  // Half a second more lets the one-shot run out while the looping clip plays on, so the level
  // falls back to that of the clip alone.
  AudioSystem::Get().Render(44100 / 2);
  EXPECT_NEAR(OutputRms(), one, one * 0.1f);
}

TEST(AudioWithoutDevice, IsSilentButWorks) {
  std::vector<std::string> lines;
  auto old =
      engine::base::Log::SetSink([&](engine::base::LogLevel, std::string_view l) { lines.emplace_back(l); });
  AudioSystem::Get().Close();
  AudioSystem::Get().Open("no such device");
  AudioSystem::Get().Open("no such device");  // tried once: no second line
  // The sink writes to a local vector, so the old one is put back before the ASSERT below, which
  // could leave the test early.
  engine::base::Log::SetSink(old);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("silent"), std::string::npos);
  EXPECT_FALSE(AudioSystem::Get().IsOpen());

  engine::scene::Engine::Get().Reset();
  engine::scene::Engine::Get().RegisterScene("Quiet", [](engine::scene::Scene&) {});
  engine::scene::Engine::Get().LoadScene("Quiet");
  auto& s = engine::scene::Engine::Get().Active().Create("speaker").Add<AudioSource>();
  s.clip = audiotest::Tone();
  s.Play();
  s.PlayOneShot(s.clip);
  AudioSystem::Get().SetPaused(true);
  AudioSystem::Get().SetPaused(false);
  EXPECT_FALSE(s.IsPlaying());
  // Rendering without a device still works and yields exact silence, not merely a low level.
  EXPECT_EQ(audiotest::Rms(AudioSystem::Get().Render(256)), 0.0f);
  engine::scene::Engine::Get().Reset();
  AudioSystem::Get().Close();
}

}  // namespace
