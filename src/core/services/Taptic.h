#pragma once
#include "core/services/AndroidTaptic.h"

namespace core::services {

// The game's haptics: short vibrations of nine kinds, all silenced by the player's vibration switch.
// Main thread only; every call returns at once.
class Taptic {
 public:
  static inline bool tapticOn = true;  // the player's switch

  static void Light() { Play(HapticTypes::LightImpact); }
  static void Medium() { Play(HapticTypes::MediumImpact); }
  static void Heavy() { Play(HapticTypes::HeavyImpact); }
  static void Selection() { Play(HapticTypes::Selection); }
  static void Success() { Play(HapticTypes::Success); }
  static void Warning() { Play(HapticTypes::Warning); }
  static void Failure() { Play(HapticTypes::Failure); }
  static void Vibrate();  // 40 ms, no amplitude
  static void Default();  // the host's own default vibration
  // Only that phone model needs special treatment; the desktop is never it.
  static bool iPhone6s() { return false; }

 private:
  static void Play(HapticTypes type) {
    if (tapticOn) AndroidTaptic::Haptic(type);
  }
};

// Exposes the kinds to interface and animation events.
struct TapticHandler {
  void TriggerLight() { Taptic::Light(); }
  void TriggerMedium() { Taptic::Medium(); }
  void TriggerHeavy() { Taptic::Heavy(); }
  void TriggerSelection() { Taptic::Selection(); }
  void TriggerSuccess() { Taptic::Success(); }
  void TriggerWarning() { Taptic::Warning(); }
  void TriggerFailure() { Taptic::Failure(); }
  void TriggerDefault() { Taptic::Default(); }
  void TriggerVibrate() { Taptic::Vibrate(); }
};

}  // namespace core::services
