#include "meta/liveops/IdleTimer.h"

#include <gtest/gtest.h>

namespace meta::liveops {
namespace {

// One frame a second from 0 to 10 s; `fightUntil` and `touchAt` shape the input.
int FirstDue(IdleTimer timer, double fightUntil, double touchAt) {
  for (int t = 0; t <= 10; ++t)
    if (timer.Tick(t, t < fightUntil, t == touchAt)) return t;
  return -1;
}

TEST(IdleTimerTest, DueAfterTheDelayOfIdleTimeOutsideAFight) {
  struct Case {
    const char* what;
    bool active;
    double fightUntil, touchAt;
    int due;
  } cases[] = {
      {"idle from the start", true, -1, -1, 6},
      {"a touch restarts the idle time", true, -1, 3, 9},
      {"a fight keeps it at zero", true, 4, -1, 9},
      {"switched off", false, -1, -1, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FirstDue(IdleTimer(c.active, 0, 6), c.fightUntil, c.touchAt), c.due) << c.what;
}

}  // namespace
}  // namespace meta::liveops
