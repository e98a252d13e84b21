#include "meta/liveops/IdleTimer.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/LogCapture.h"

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

// A delay of none would show the screen again the frame after every tap.
TEST(IdleTimerTest, ADelayUnderASecondIsRefused) {
  struct Case {
    float given, kept;
    bool warned;
  } cases[] = {{6, 6, false},
               {1, 1, false},
               {30, 30, false},
               {0, 6, true},
               {0.5f, 6, true},
               {-3, 6, true},
               {std::numeric_limits<float>::quiet_NaN(), 6, true}};
  for (const auto& c : cases) {
    support::LogCapture log;
    EXPECT_EQ(IdleTimer::AcceptedDelay(c.given), c.kept) << c.given;
    EXPECT_EQ(log.Contains("ShowDelay"), c.warned) << c.given;
  }
}

}  // namespace
}  // namespace meta::liveops
