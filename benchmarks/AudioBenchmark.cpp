/*
 * Times the two halves of the sound path apart: turning recipes into samples, and mixing voices
 * whose clip already exists. Recipes are loaded, and voices started, before the timed loops, so
 * neither file reading nor set-up counts. The mixing half works on the one shared AudioSystem,
 * opened before a voice plays and closed after the voices are gone.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Clip.h"
#include "engine/audio/Synth.h"
#include "engine/audio/Voice.h"

using namespace engine::audio;

// Every packaged recipe with its variants: the clips the game makes once per run.
static void BM_SynthesizeAllRecipes(benchmark::State& state) {
  std::vector<Recipe> recipes;
  for (const std::string& file : engine::assets::Assets::List("sounds", ".json")) {
    // Cuts 7 characters in front and 5 behind: "sounds/hit.json" has 15, so 3 remain, "hit".
    const std::string name = file.substr(7, file.size() - 12);  // "sounds/" … ".json"
    recipes.push_back(LoadRecipe(name));
  }
  size_t samples = 0;
  for (auto _ : state) {
    // The variant index runs up to and including variants.size(), so a recipe with two variants is
    // synthesized three times.
    for (const Recipe& r : recipes)
      for (int v = 0; v <= static_cast<int>(r.variants.size()); ++v) samples += Synthesize(r, v).size();
  }
  state.counters["clips"] = static_cast<double>(recipes.size());
  state.SetItemsProcessed(static_cast<int64_t>(samples));
}
BENCHMARK(BM_SynthesizeAllRecipes)->Unit(benchmark::kMillisecond);

// Mixing 10 ms of output with the given number of spatial voices playing on the loopback device.
static void BM_MixVoices(benchmark::State& state) {
  AudioSystem& system = AudioSystem::Get();
  if (!system.OpenLoopback()) {
    state.SkipWithError("no loopback device");
    return;
  }
  std::vector<float> tone(44100);
  // One second of a steady tone: 0.0627 radians a sample at 44100 samples a second is about 440
  // Hz.
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(0.0627f * static_cast<float>(i));
  auto clip = std::make_shared<Clip>("bench", 44100, std::move(tone));
  std::vector<std::unique_ptr<Voice>> voices;
  for (int i = 0; i < state.range(0); ++i) {
    VoiceParams p;
    p.loop = true;
    p.spatial = true;
    // Spreads the voices over seven places, x from -3 to 3; voice 7 shares the place of voice 0.
    p.position = glm::vec3(static_cast<float>(i % 7) - 3, 0, -5);
    voices.push_back(std::make_unique<Voice>());
    voices.back()->Play(clip, p);
  }
  for (auto _ : state) benchmark::DoNotOptimize(system.Render(441));
  voices.clear();
  system.Close();
}
BENCHMARK(BM_MixVoices)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
