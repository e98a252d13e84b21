#pragma once
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Clip.h"

namespace audiotest {

// A steady sine clip: its loudness at the output shows gains directly.
inline std::shared_ptr<const engine::audio::Clip> Tone(float seconds = 1, float hz = 440, int rate = 44100) {
  std::vector<float> s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = 0.5f *
           std::sin(2 * std::numbers::pi_v<float> * hz * static_cast<float>(i) / static_cast<float>(rate));
  return std::make_shared<engine::audio::Clip>("tone", rate, std::move(s));
}

inline float Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Renders a tenth of a second from the loopback device after letting a short one pass, so that changes
// made just before have reached the mix.
inline float OutputRms() {
  auto& system = engine::audio::AudioSystem::Get();
  system.Render(512);
  return Rms(system.Render(4410));
}

}  // namespace audiotest
