#pragma once

namespace meta::liveops {

// When the inactivity screen is due: the idle time restarts at every input and during a fight, and the
// screen is due once it reaches the delay. Times are game seconds.
class IdleTimer {
 public:
  static constexpr float kDefaultDelay = 6;
  static constexpr float kMinDelay = 1;

  IdleTimer() = default;
  IdleTimer(bool active, double now, float delay) : active_(active), last_(now), delay_(delay) {}

  // A delay under a second would cover the screen between two taps and the game could not be played:
  // such a delay is refused with a warning and the usual one kept.
  static float AcceptedDelay(float seconds);

  bool Active() const { return active_; }
  // One frame: true when the screen should show now.
  bool Tick(double now, bool fighting, bool anyInput);

 private:
  bool active_ = false;
  double last_ = 0;  // of the last activity
  float delay_ = kDefaultDelay;
};

}  // namespace meta::liveops
