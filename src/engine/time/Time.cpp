/*
 * Turns each measured frame length into clamped, scaled game time and clamped real time on one
 * shared record.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine::time {

void Time::Advance(float realSeconds) {
  unscaledDeltaTime = std::clamp(realSeconds, 0.0f, kMaxFrame);
  deltaTime = unscaledDeltaTime * timeScale;
  time += deltaTime;
  realtime += unscaledDeltaTime;
  ++frameCount;
}

Time& Frame() {
  static Time t;
  return t;
}

}  // namespace engine::time
