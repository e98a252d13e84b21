#pragma once

namespace meta::liveops {

// When the inactivity screen is due: the idle time restarts at every input and during a fight, and the
// screen is due once it reaches the delay. Times are game seconds.
class IdleTimer {
 public:
  IdleTimer() = default;
  IdleTimer(bool active, double now, float delay) : active_(active), last_(now), delay_(delay) {}

  bool Active() const { return active_; }
  // One frame: true when the screen should show now.
  bool Tick(double now, bool fighting, bool anyInput);

 private:
  bool active_ = false;
  double last_ = 0;  // of the last activity
  float delay_ = 6;
};

}  // namespace meta::liveops
