/*
 * Plays the two vibrations that are not haptic kinds, both behind the player's switch.
 */
#include "core/services/Taptic.h"

#include "engine/base/Log.h"

namespace core::services {

void Taptic::Vibrate() {
  if (tapticOn) AndroidTaptic::Vibrate(AndroidTaptic::MediumDuration);
}

void Taptic::Default() {
  if (!tapticOn) return;
  // A failed bridge call costs only the vibration, with a debug line.
  try {
    platform::android::Bridge::Get().CallStatic("app.inkcart.GameActivity", "vibrate");
  } catch (const platform::android::BridgeError& e) {
    engine::base::Log::Debug("Haptics: {}", e.what());
  }
}

}  // namespace core::services
