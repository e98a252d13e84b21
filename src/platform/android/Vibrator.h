#pragma once
#include <cstdint>
#include <vector>

namespace platform::android {

// The desktop's vibrator: a rumble on the first haptic device SDL finds (a game pad), else nothing.
// Opened on first use; main thread only.
class Vibrator {
 public:
  static Vibrator& Get();

  bool HasVibrator();
  // amplitude 1..255; < 0 means the device's default strength.
  void OneShot(int64_t milliseconds, int amplitude = -1);
  // Alternating pauses and vibrations, starting with a pause; amplitudes per step (may be empty).
  // A rumble cannot follow a waveform, so it plays the vibrating time at the strongest step's strength.
  void Waveform(const std::vector<int64_t>& timings, const std::vector<int64_t>& amplitudes);

 private:
  bool Open();
  void* haptic_ = nullptr;  // SDL_Haptic, kept out of the header
  bool tried_ = false;
};

}  // namespace platform::android
