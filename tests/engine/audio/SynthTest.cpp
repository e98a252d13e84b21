/*
 * Turns small JSON recipes into samples and measures the result: length, peak, loudness within
 * time windows, and repeatability. Parse gives every recipe the file name sounds/test.json, which
 * the last test looks for in the error messages. Lengths and times are worked out at 44100 samples
 * per second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/Synth.h"

using namespace engine::audio;

namespace {

Recipe Parse(const std::string& text) { return ParseRecipe("sounds/test.json", engine::json::Parse(text)); }

// An empty list gives 0, so a recipe that yields no samples fails the peak check instead of
// reading past the end.
float PeakOf(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

TEST(Synth, EveryWaveGivesASoundScaledToThePeak) {
  for (const char* wave : {"sine", "square", "saw", "triangle", "noise"}) {
    const Recipe r = Parse(std::string(R"({"peak": 0.8, "layers": [{"wave": ")") + wave +
                           R"(", "frequency": 330, "duration": 0.25}]})");
    const std::vector<float> s = Synthesize(r);
    // 0.25 s at 44100 samples per second makes 11025 samples.
    EXPECT_EQ(s.size(), 11025u) << wave;
    EXPECT_NEAR(PeakOf(s), 0.8f, 1e-4f) << wave;
    // One lone spike of 0.8 would pass the peak check with an RMS near 0.008; this floor asks for
    // sound over the whole length.
    EXPECT_GT(audiotest::Rms(s), 0.05f) << wave;
  }
}

TEST(Synth, TheSameRecipeGivesTheSameSamplesAndTheSeedChangesTheNoise) {
  const std::string text =
      R"({"seed": 5, "echo": {"delay": 0.05}, "layers": [
          {"wave": "noise", "duration": 0.2, "filter": {"type": "bandpass", "cutoff": 900, "cutoffEnd": 3000}},
          {"wave": "square", "frequency": 220, "frequencyEnd": 440, "repeat": {"count": 3, "interval": 0.05, "semitones": 2}}],
        "variants": [{"pitch": 1.5, "seed": 1}]})";
  const Recipe r = Parse(text);
  // The text is parsed a second time, so exact equality shows that neither parsing nor synthesis
  // carries anything over from an earlier run.
  EXPECT_EQ(Synthesize(r), Synthesize(Parse(text)));
  Recipe reseeded = r;
  // Only the seed differs in the copy, so a change in the samples can come from nothing else.
  reseeded.seed = 6;
  EXPECT_NE(Synthesize(reseeded), Synthesize(r));
  // A variant at pitch 1.5 is a faster, shorter take of the same sound.
  EXPECT_LT(Synthesize(r, 1).size(), Synthesize(r).size());
}

TEST(Synth, NotesAndStartsPlaceSoundInTime) {
  const Recipe r = Parse(
      R"({"layers": [{"frequency": 440, "duration": 0.1, "start": 0.2, "notes": [{"at": 0}, {"at": 0.3}],
                       "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}}]})");
  const std::vector<float> s = Synthesize(r);
  // Loudness from a to b seconds. Both must lie within the sound, as the iterators are not checked
  // against its end.
  auto rmsBetween = [&](float a, float b) {
    return audiotest::Rms(std::vector<float>(s.begin() + static_cast<long>(a * 44100),
                                             s.begin() + static_cast<long>(b * 44100)));
  };
  // The layer's start is added to each note: the second begins at 0.2 + 0.3 = 0.5 s and lasts 0.1
  // s, so the sound ends at 0.6 s.
  EXPECT_NEAR(s.size() / 44100.0f, 0.6f, 1e-3f);
  // The windows keep 0.01 s away from the notes' edges, so that rounding a time to a sample cannot
  // spoil them. Silence must be exactly 0.
  EXPECT_EQ(rmsBetween(0, 0.19f), 0);
  EXPECT_GT(rmsBetween(0.21f, 0.29f), 0.5f);
  EXPECT_EQ(rmsBetween(0.31f, 0.49f), 0);
  EXPECT_GT(rmsBetween(0.51f, 0.59f), 0.5f);
}

TEST(Synth, ALoopRunsOnIntoItsStartWithoutAStepOrAFade) {
  Recipe r = Parse(R"({"loop": true, "layers": [{"wave": "saw", "frequency": 57, "duration": 1,
                        "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}}]})");
  const std::vector<float> s = Synthesize(r);
  float rise = 0;  // the largest step of the saw's slow rise, leaving out its falls
  for (size_t i = 1; i < s.size(); ++i)
    if (s[i] > s[i - 1]) rise = std::max(rise, s[i] - s[i - 1]);
  // Played in a loop, the last sample is followed by the first, so the gap between them may be no
  // more than about an ordinary step.
  EXPECT_LE(std::abs(s.front() - s.back()), 2 * rise);
  // A sound faded to nothing at both ends would also pass the seam check, so the tail must still
  // be loud.
  EXPECT_GT(audiotest::Rms(std::vector<float>(s.end() - 88, s.end())), 0.3f);  // the last 2 ms still sound
}

TEST(Synth, BadRecipesNameTheFileAndKey) {
  struct Case {
    const char* text;
    const char* key;
  };
  // Each recipe is paired with the part of the message it must cause. List entries are named by
  // index, as in layers[0].filter.cutof.
  const Case cases[] = {
      {R"({})", "key layers: missing"},
      {R"({"layers": []})", "key layers: expected a list"},
      {R"({"layers": [{"wave": "sqaure", "frequency": 100}]})", "key layers[0].wave: unknown value 'sqaure'"},
      {R"({"layers": [{"wave": "sine"}]})", "key layers[0].frequency: a tone needs a frequency"},
      {R"({"layers": [{"frequency": "high"}]})", "key layers[0].frequency: expected a number"},
      {R"({"layers": [{"frequency": 100, "duration": -1}]})", "key layers[0].duration: -1 is outside"},
      {R"({"layers": [{"frequency": 100, "filter": {"type": "lowpass", "cutof": 1}}]})",
       "key layers[0].filter.cutof: unknown key"},
      {R"({"layers": [{"frequency": 100, "envelope": {"sustain": 2}}]})", "key layers[0].envelope.sustain"},
      {R"({"layers": [{"frequency": 100}], "gain": 1})", "key gain: unknown key"},
      {R"({"layers": [{"frequency": 100}], "variants": [{"pitch": 0}]})", "key variants[0].pitch"},
  };
  for (const Case& c : cases) {
    try {
      // Parsing alone must refuse the recipe; nothing is synthesized here.
      Parse(c.text);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const engine::assets::AssetError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("sounds/test.json"), std::string::npos) << what;
      EXPECT_NE(what.find(c.key), std::string::npos) << what;
    }
  }
}

}  // namespace
