#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/android/Bridge.h"

namespace core::services {

enum class HapticTypes {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6
};

// Drives the system vibrator through the bridge: one shots with amplitudes from API level 26 on, plain
// durations below; patterns as waveforms, or as timings alone below 26.
class AndroidTaptic {
 public:
  static constexpr int64_t LightDuration = 20, MediumDuration = 40, HeavyDuration = 80;       // ms
  static constexpr int64_t LightAmplitude = 40, MediumAmplitude = 120, HeavyAmplitude = 255;  // 1..255
  struct Pattern {
    std::vector<int64_t> timings;     // ms, pause first
    std::vector<int64_t> amplitudes;  // per step
  };
  static const Pattern& SuccessPattern();
  static const Pattern& WarningPattern();
  static const Pattern& FailurePattern();

  static void Haptic(HapticTypes type);
  static void OneShot(int64_t milliseconds, int64_t amplitude);
  static void Waveform(const Pattern& pattern);
  static void Vibrate(int64_t milliseconds);  // no amplitude
  // The API level, read once from the platform; below 26 when it cannot be read.
  static int ApiLevel();
  // Forgets the vibrator and the API level, so that they are looked up again (a new bridge).
  static void Reset();

 private:
  static platform::android::JavaValue VibratorObject();
};

}  // namespace core::services
