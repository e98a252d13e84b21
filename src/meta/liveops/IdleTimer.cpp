#include "meta/liveops/IdleTimer.h"

namespace meta::liveops {

bool IdleTimer::Tick(double now, bool fighting, bool anyInput) {
  if (fighting) {
    last_ = now;
    return false;
  }
  if (!active_) return false;
  if (anyInput) {
    last_ = now;
    return false;
  }
  return now - last_ >= delay_;
}

}  // namespace meta::liveops
