/*
 * Holds mono samples with a device buffer made on demand, and builds clips by name from sound
 * recipes. Clips::Get tries the cache first; otherwise Make loads a recipe, by the full name or as
 * a numbered variant of a base name, and synthesises it. The cache shares ownership, so a clip in
 * use survives Clear.
 */
#include "engine/audio/Clip.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"

namespace engine::audio {

Clip::Clip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {}

Clip::~Clip() {
  // A buffer of an earlier generation went with its device, and its number may by now belong to
  // another clip, so it must not be freed here.
  if (buffer_ && bufferGeneration_ == AudioSystem::Generation() && AudioSystem::Alive())
    AudioSystem::Get().FreeBuffer(buffer_);
}

float Clip::Peak() const {
  float peak = 0;
  for (float s : samples_) peak = std::max(peak, std::abs(s));
  return peak;
}

uint32_t Clip::Buffer() const {
  // The clip starts at generation 0 and the system at 1, so the first call always tries. A result
  // of 0 is remembered too: without a device there is no new attempt until the generation changes.
  if (bufferGeneration_ != AudioSystem::Generation()) {
    buffer_ = AudioSystem::Get().MakeBuffer(samples_, sampleRate_);
    bufferGeneration_ = AudioSystem::Generation();
  }
  return buffer_;
}

namespace {
std::map<std::string, std::shared_ptr<const Clip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const Clip>, std::less<>> cache;
  return cache;
}

bool HasRecipe(std::string_view name) {
  return assets::Assets::Exists("sounds/" + std::string(name) + ".json");
}

// "pierce12" → ("pierce", 12); the number is 0 when the name does not end in one.
std::pair<std::string_view, int> SplitNumber(std::string_view name) {
  size_t cut = name.size();
  while (cut > 0 && std::isdigit(static_cast<unsigned char>(name[cut - 1]))) --cut;
  // Needs something before the digits, and at most four of them, which keeps stoi in range. "12"
  // and "pierce12345" both come back whole with 0.
  if (cut == 0 || cut == name.size() || name.size() - cut > 4) return {name, 0};
  return {name.substr(0, cut), std::stoi(std::string(name.substr(cut)))};
}

std::shared_ptr<const Clip> Make(std::string_view name) {
  if (HasRecipe(name)) {
    const Recipe recipe = LoadRecipe(name);
    return std::make_shared<Clip>(std::string(name), recipe.sampleRate, Synthesize(recipe));
  }
  const auto [base, number] = SplitNumber(name);
  if (number > 0 && HasRecipe(base)) {
    const Recipe recipe = LoadRecipe(base);
    // Variants count from 1: with three listed, "pierce3" is the last and "pierce4" throws.
    if (number <= static_cast<int>(recipe.variants.size()))
      return std::make_shared<Clip>(std::string(name), recipe.sampleRate, Synthesize(recipe, number));
    throw assets::AssetError("Malformed asset sounds/" + std::string(base) +
                             ".json, key variants: no variant " + std::to_string(number) + " for the sound " +
                             std::string(name));
  }
  throw assets::AssetError("Missing asset: sounds/" + std::string(name) + ".json");
}
}  // namespace

std::shared_ptr<const Clip> Clips::Get(std::string_view name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  auto clip = Make(name);
  // Reached only when Make succeeds, so a name that failed is tried afresh next time.
  cache.emplace(std::string(name), clip);
  return clip;
}

// Parses the base recipe to count its variants but synthesises nothing. A recipe found under the
// full name is not parsed, so Get may still throw for it.
bool Clips::Exists(std::string_view name) {
  if (Cache().count(name) || HasRecipe(name)) return true;
  const auto [base, number] = SplitNumber(name);
  if (number <= 0 || !HasRecipe(base)) return false;
  try {
    return number <= static_cast<int>(LoadRecipe(base).variants.size());
  } catch (const assets::AssetError&) {
    return false;
  }
}

void Clips::Clear() { Cache().clear(); }

bool WriteWav(const Clip& clip, const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const uint32_t rate = static_cast<uint32_t>(clip.sampleRate());
  const uint32_t bytes = static_cast<uint32_t>(clip.samples().size() * 2);
  auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
  auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
  std::fwrite("RIFF", 1, 4, f);
  // The size counts what follows this field: 36 bytes of header and the samples. 100 samples take
  // 200 bytes and give 236.
  u32(36 + bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  // Bytes per second, at two bytes for each mono sample; 44100 Hz gives 88200.
  u32(rate * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(bytes);
  for (float s : clip.samples()) {
    const int16_t v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    std::fwrite(&v, 2, 1, f);
  }
  return std::fclose(f) == 0;
}

}  // namespace engine::audio
