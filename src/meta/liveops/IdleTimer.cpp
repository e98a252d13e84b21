/*
 * Decides from game time and activity when the idle screen is due.
 */
#include "meta/liveops/IdleTimer.h"

#include "engine/base/Log.h"

namespace meta::liveops {

float IdleTimer::AcceptedDelay(float seconds) {
  if (seconds >= kMinDelay) return seconds;
  engine::base::Log::Warning("InactivityScreenConfig ShowDelay {} s is under {} s; keeping {} s", seconds,
                             kMinDelay, kDefaultDelay);
  return kDefaultDelay;
}

bool IdleTimer::Tick(double now, bool fighting, bool anyInput) {
  // Checked before active_, so a fight restarts the count either way.
  if (fighting) {
    last_ = now;
    return false;
  }
  if (!active_) return false;
  if (anyInput) {
    last_ = now;
    return false;
  }
  // Stays true on later frames until input or a fight.
  return now - last_ >= delay_;
}

}  // namespace meta::liveops
