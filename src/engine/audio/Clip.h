#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

// Mono PCM made once per run. Samples are floats in [-1, 1]. The device copy is made on first play and
// remade after the device is reopened; a clip outlives scene loads.
class Clip {
 public:
  Clip(std::string name, int sampleRate, std::vector<float> samples);
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  ~Clip();

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  const std::vector<float>& samples() const { return samples_; }
  // Seconds at pitch 1.
  float Length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }
  float Peak() const;

  // The device buffer, 0 when there is no device. Main thread only.
  uint32_t Buffer() const;

 private:
  std::string name_;
  int sampleRate_;
  std::vector<float> samples_;
  mutable uint32_t buffer_ = 0;
  mutable uint64_t bufferGeneration_ = 0;
};

// The clips of the run, synthesised on first request from "sounds/<name>.json". A name ending in a
// number N that has no recipe of its own takes variant N of the recipe named without it ("pierce2").
class Clips {
 public:
  // Throws assets::AssetError naming the file and key when the recipe is missing or malformed.
  static std::shared_ptr<const Clip> Get(std::string_view name);
  static bool Exists(std::string_view name);
  static void Clear();
};

// A 16-bit mono WAV of the clip, for listening and checking offline.
bool WriteWav(const Clip& clip, const std::string& path);

}  // namespace engine::audio
