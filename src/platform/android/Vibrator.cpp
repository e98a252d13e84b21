/*
 * Plays vibrations as SDL rumble on one haptic device. Waveform reduces a pattern to a single
 * OneShot, which opens the device on first need and does nothing without one.
 */
#include "platform/android/Vibrator.h"

#include <SDL.h>

#include <algorithm>

namespace platform::android {

Vibrator& Vibrator::Get() {
  static Vibrator vibrator;
  return vibrator;
}

bool Vibrator::Open() {
  // The first attempt's outcome is kept, failure included, so a pad plugged in later is not picked
  // up.
  if (tried_) return haptic_ != nullptr;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return false;
  SDL_Haptic* h = SDL_HapticOpen(0);
  if (h && SDL_HapticRumbleInit(h) != 0) {
    SDL_HapticClose(h);
    h = nullptr;
  }
  haptic_ = h;
  return haptic_ != nullptr;
}

bool Vibrator::HasVibrator() { return Open(); }

void Vibrator::OneShot(int64_t milliseconds, int amplitude) {
  if (milliseconds <= 0 || !Open()) return;
  // An amplitude of 51 gives 0.2, and values above 255 give 1.
  const float strength = amplitude < 0 ? 0.75f : std::clamp(amplitude / 255.0f, 0.0f, 1.0f);
  SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(haptic_), strength, static_cast<Uint32>(milliseconds));
}

void Vibrator::Waveform(const std::vector<int64_t>& timings, const std::vector<int64_t>& amplitudes) {
  int64_t on = 0, strongest = amplitudes.empty() ? -1 : 0;
  // Odd steps vibrate: {0, 100, 50, 200} adds up to 300 ms.
  for (size_t i = 1; i < timings.size(); i += 2) {
    on += timings[i];
    if (i < amplitudes.size()) strongest = std::max(strongest, amplitudes[i]);
  }
  OneShot(on, static_cast<int>(strongest));
}

}  // namespace platform::android
