#pragma once

namespace app {

// What the host runs on its own clock, not in a frame: a minimised window runs no frames, yet a
// launcher-icon switch scheduled for its time in the background must happen then.
class HostTimers {
 public:
  // Runs what is due by nowSeconds (steady clock). The loop calls it before it takes the window's
  // events, so that a switch already due is made before a resume cancels what is pending.
  static void Run(double nowSeconds);
  // How long a window that is away may sleep waiting for events: at most `most` seconds, and no
  // later than the next timer.
  static double WaitSeconds(double nowSeconds, double most);
};

}  // namespace app
