/*
 * Plays sounds through a loopback audio device and checks pitch, volume, lifetime, muting and
 * warnings, then checks the game's sound bank and the errors of its loader. The manager tests
 * build a bank inside a fresh scene, trigger sounds by name, and look either at the sound's source
 * or at the measured output level. Engine, audio system, mute switch and asset root are global, so
 * whatever a test changes has to be put back before the next one. The loader tests use no fixture
 * and read bank files directly.
 */
#include "core/services/AudioManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/services/SoundBankFile.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

using core::services::AudioManager;
using core::services::Sound;
using engine::scene::Engine;

namespace {

// One variance serves both pitch and volume. The volume itself keeps the default of Sound, which
// the range checks below take as 0.75.
Sound Named(std::string name, float seconds = 0.5f, float pitch = 1, float variance = 0) {
  Sound s;
  s.name = std::move(name);
  s.clip = audiotest::Tone(seconds);
  s.pitch = pitch;
  s.pitchVariance = variance;
  s.volumeVariance = variance;
  return s;
}

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes the test framework skip the test body, so no test measures
    // output without an open device.
    ASSERT_TRUE(engine::audio::AudioSystem::Get().OpenLoopback());
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Game", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("Game");
  }
  void TearDown() override {
    Engine::Get().Reset();
    // The switch is static and outlasts scene loads, so a test that ends muted would silence the
    // ones after it.
    AudioManager::SwitchMute(false);
    engine::audio::AudioSystem::Get().Close();
  }
  // Woken with its sounds in place, as a scene builds it.
  AudioManager& Bank(std::vector<Sound> sounds) {
    auto& o = Engine::Get().Active().Create("Audio");
    // While the object is inactive, adding the component does not wake it. The list must be
    // complete before the object is switched on again.
    o.SetActive(false);
    auto& bank = o.Add<AudioManager>();
    bank.sounds = std::move(sounds);
    o.SetActive(true);
    return bank;
  }
  // Dereferences the result of Find directly, so the name has to be in the bank.
  const Sound& Get(AudioManager& bank, std::string_view name) { return *bank.Find(name); }
};

TEST_F(AudioManagerTest, PlayTakesAGivenPitchAsItIsAndVariesItsOwn) {
  AudioManager& bank = Bank({Named("tone", 0.5f, 1, 0.1f)});
  bank.Play("tone", 1.5f);
  EXPECT_FLOAT_EQ(Get(bank, "tone").source->pitch, 1.5f);
  float low = 2, high = 0;
  // The variance of 0.1 is the full width of the range, half to each side: pitch from 0.95 to
  // 1.05, volume from 0.7125 to 0.7875. Many plays are needed for the extremes seen to come close
  // to both ends.
  for (int i = 0; i < 200; ++i) {
    bank.Play("tone");
    const auto& source = *Get(bank, "tone").source;
    low = std::min(low, source.pitch);
    high = std::max(high, source.pitch);
    EXPECT_GE(source.volume, 0.75f * 0.95f);
    EXPECT_LE(source.volume, 0.75f * 1.05f);
  }
  EXPECT_GE(low, 0.95f);
  EXPECT_LE(high, 1.05f);
  EXPECT_GT(high - low, 0.08f);  // the whole width is used
}

TEST_F(AudioManagerTest, PitchUpRisesForQuickRepeatsOfTheSameName) {
  AudioManager& bank = Bank({Named("a", 0.5f, 0.8f), Named("b")});
  struct Step {
    double time;
    const char* name;
    float pitch;
  };
  // Each quick repeat adds 5% of the sound's own pitch, not of the last one: 0.8, 0.84, 0.88. A
  // gap of 1.5 s starts over, one of 1.4 s still counts. Playing "b" in between also ends the run
  // of "a", which is why 14.5 gives 0.8 although "a" was last heard only a second earlier.
  const Step steps[] = {{10, "a", 0.8f}, {11, "a", 0.84f},  {12, "a", 0.88f},  {13.5, "a", 0.8f},
                        {14, "b", 1.0f}, {14.5, "a", 0.8f}, {15.9, "a", 0.84f}};
  for (const Step& s : steps) {
    // Sets the clock by hand and runs no frame, so the gaps between plays are exactly those in the
    // table.
    engine::time::Frame().time = s.time;
    bank.PlayPitchUp(s.name);
    EXPECT_NEAR(Get(bank, s.name).source->pitch, s.pitch, 1e-5f) << s.name << " at " << s.time;
  }
}

TEST_F(AudioManagerTest, ASoundAtAPositionLivesItsClipLengthOverItsPitch) {
  AudioManager& bank = Bank({Named("boom", 0.5f, 0.5f)});
  auto placed = bank.PlayAt("boom", glm::vec3(3, 4, 0));
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->name, "Sound_boom");
  auto* source = placed->Get<engine::audio::AudioSource>();
  EXPECT_TRUE(source->spatial);
  EXPECT_EQ(source->minDistance, 25);
  EXPECT_EQ(source->maxDistance, 100);
  EXPECT_EQ(placed->transform.Position(), glm::vec3(3, 4, 0));
  // A clip of 0.5 s at pitch 0.5 lasts 1 s. Nine frames reach 0.9 s, and the two after them 1.1 s,
  // so neither check sits on the boundary where rounding could decide.
  for (int i = 0; i < 9; ++i) Engine::Get().Frame(0.1f);
  EXPECT_TRUE(placed) << "gone before twice the clip's length";
  for (int i = 0; i < 2; ++i) Engine::Get().Frame(0.1f);
  EXPECT_FALSE(placed);
}

TEST_F(AudioManagerTest, AnUnknownNameOnlyWarns) {
  AudioManager& bank = Bank({Named("tone")});
  std::vector<std::string> lines;
  auto old =
      engine::base::Log::SetSink([&](engine::base::LogLevel, std::string_view l) { lines.emplace_back(l); });
  int raised = 0;
  auto counting = AudioManager::missing.Subscribe([&](const std::string& name) { raised += name == "nope"; });
  bank.Play("nope");
  bank.PlayUI("nope");
  EXPECT_FALSE(bank.PlayAt("nope", glm::vec3(0)));
  bank.Stop("nope");
  bank.PlayPitchUp("nope");
  // The sink writes to a local vector, so it must be replaced before the test returns.
  engine::base::Log::SetSink(old);
  EXPECT_EQ(lines, std::vector<std::string>(5, "Sound: nope not found!"));
  EXPECT_EQ(raised, 5);
  // A failed play must not be remembered as the last sound, or it would disturb the count of quick
  // repeats.
  EXPECT_EQ(bank.lastPitchUpSound, "");
  EXPECT_EQ(Engine::Get().Active().Find("Sound_nope"), nullptr);
  EXPECT_LT(audiotest::OutputRms(), 1e-4f);
}

TEST_F(AudioManagerTest, PlayIsHeardAndMuteSilencesAcrossSceneLoads) {
  Sound loop = Named("hum");
  // Looping keeps the sound going through all measurements; otherwise silence could simply mean
  // that the half-second clip had ended.
  loop.loop = true;
  AudioManager& bank = Bank({loop});
  bank.Play("hum");
  EXPECT_GT(audiotest::OutputRms(), 0.05f);
  AudioManager::SwitchMute(true);
  EXPECT_LT(audiotest::OutputRms(), 1e-4f);

  // Destroys the first bank with its scene, so the reference to it must not be used from here on.
  Engine::Get().LoadScene("Game");
  Engine::Get().Frame(0.02f);
  AudioManager& next = Bank({loop});
  // Had the first bank survived the load, the new one would have removed itself as a duplicate.
  EXPECT_EQ(AudioManager::instance.Get(), &next);
  next.Play("hum");
  EXPECT_LT(audiotest::OutputRms(), 1e-4f);
  // The sound was started while muted and is heard now without another Play: muting silences a
  // sound but does not keep it from running.
  AudioManager::SwitchMute(false);
  EXPECT_GT(audiotest::OutputRms(), 0.05f);
  next.Stop("hum");
  EXPECT_LT(audiotest::OutputRms(), 1e-4f);
}

TEST_F(AudioManagerTest, ASecondBankDestroysItself) {
  AudioManager& first = Bank({Named("tone")});
  AudioManager& second = Bank({Named("tone")});
  // Taken before the frame because the plain reference to the second bank dangles once its object
  // is destroyed, whereas the Ref can still be asked.
  engine::scene::Ref<engine::scene::Object> secondObject = second.object();
  Engine::Get().Frame(0.02f);
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(AudioManager::instance.Get(), &first);
}

TEST(SoundBankFile, HasEverySoundTheGamePlays) {
  std::string group;
  const std::vector<Sound> sounds = core::services::LoadSoundBank("sounds/banks/game.json", group);
  EXPECT_EQ(group, "Sfx");
  // A matching name is not enough; the entry must also have its clip loaded.
  auto has = [&](const std::string& name) {
    return std::any_of(sounds.begin(), sounds.end(),
                       [&](const Sound& s) { return s.name == name && s.clip; });
  };
  for (const char* name :
       {"chestOpening",    "clickPop",      "coinDrop",     "coinHelicopter", "defeat",       "dropFail",
        "earningsUpgrade", "engineLoop",    "fanfare",      "fightStart",     "gas",          "harpoonPull",
        "helicopter",      "hit",           "inkNewBlock3", "itemConnected",  "jetengine",    "lockedBig",
        "newRankUp",       "newSegment",    "newWinSound",  "outOfInk",       "ping",         "scribble",
        "success2",        "uiTransition2", "unlockChest",  "upgradePaid",    "victory",      "wallCollapse",
        "waterSplash",     "waterAmbience", "explosion",    "shot",           "machineGun",   "rocket",
        "harpoon",         "swordSwing",    "whoosh",       "levelUp",        "countdownBeep"})
    EXPECT_TRUE(has(name)) << name;
  // Each base name stands for a series counted from 1, so {"gas", 7} asks for gas1 to gas7. "gas",
  // "shot" and "explosion" must exist without a number as well, as the list above names them too.
  const std::pair<const char*, int> numbered[] = {
      {"drumRoll", 4},        {"newLossSound", 2},    {"gas", 7},         {"pierce", 3},
      {"newPierce", 9},       {"breakSegment", 3},    {"block", 3},       {"inkBlock", 3},
      {"inkBreakSegment", 3}, {"newSegmentBreak", 3}, {"newStoneHit", 3}, {"shot", 3},
      {"explosion", 2},       {"stoneHit", 3},        {"stoneDrop", 6}};
  for (const auto& [base, count] : numbered)
    for (int n = 1; n <= count; ++n) EXPECT_TRUE(has(base + std::to_string(n))) << base << n;
  // Catches clips that are cut to almost nothing, too loud or practically silent: the peak has to
  // leave room below full scale, and the RMS level must show real content.
  for (const Sound& s : sounds) {
    EXPECT_GT(s.clip->Length(), 0.02f) << s.name;
    EXPECT_LE(s.clip->Peak(), 0.9f) << s.name;
    EXPECT_GT(audiotest::Rms(s.clip->samples()), 0.05f) << s.name;
  }
  engine::audio::AudioSystem::Get().mixer().Clear();
}

TEST(SoundBankFile, BadEntriesNameTheFileAndKey) {
  namespace fs = std::filesystem;
  const fs::path oldRoot = engine::assets::Assets::Root();
  const fs::path root = fs::path(::testing::TempDir()) / "bank-assets";
  fs::create_directories(root / "sounds");
  // The only sound under the temporary root, so a case that uses this name fails for its own
  // reason and not for a missing sound. The unnamed stream closes at the end of the statement,
  // which puts the text on disk before anything reads it.
  std::ofstream(root / "sounds/bankTestBeep.json") << R"({"layers": [{"frequency": 440}]})";
  engine::assets::Assets::SetRoot(root);
  struct Case {
    const char* bank;
    std::vector<const char*> parts;
  };
  // Each case pairs a broken bank with the pieces its message must contain, usually the key's path
  // with its index and the reason. "numbered": 1 makes the loader look for bankTestBeep1, which
  // does not exist, and the unknown key "looped" is refused, not ignored.
  const Case cases[] = {
      {R"({"sounds": [{"name": "bankTestMissing"}]})", {"key sounds[0].name", "sounds/bankTestMissing.json"}},
      {R"({"sounds": [{"name": "bankTestBeep", "numbered": 1}]})", {"key sounds[0].name", "bankTestBeep1"}},
      {R"({"sounds": [{"name": "bankTestBeep", "group": "Nowhere"}]})", {"key sounds[0].group", "Nowhere"}},
      {R"({"sounds": [{"name": "bankTestBeep", "volume": "loud"}]})",
       {"key sounds[0].volume", "expected a number"}},
      {R"({"sounds": [{"name": "bankTestBeep", "looped": true}]})", {"key sounds[0].looped", "unknown key"}},
      {R"({"sounds": {}})", {"key sounds", "expected a list"}},
      {R"({"sounds": [)", {"Malformed asset sounds/banks/test.json"}},
  };
  for (const Case& c : cases) {
    fs::create_directories(root / "sounds/banks");
    std::ofstream(root / "sounds/banks/test.json") << c.bank;
    try {
      std::string group;
      core::services::LoadSoundBank("sounds/banks/test.json", group);
      // Reached only if loading did not throw. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted " << c.bank;
    } catch (const engine::assets::AssetError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("sounds/banks/test.json"), std::string::npos) << what;
      for (const char* part : c.parts) EXPECT_NE(what.find(part), std::string::npos) << what;
    }
  }
  // The root and the clip cache are shared by the whole process; without these two steps later
  // tests would look in the temporary folder or meet its clips.
  engine::assets::Assets::SetRoot(oldRoot);
  engine::audio::Clips::Clear();
}

}  // namespace
