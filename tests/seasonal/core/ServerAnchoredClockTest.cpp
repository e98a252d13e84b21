/*
 * Checks a clock that counts from a server time by elapsed realtime instead of trusting the device
 * date, and the rule that picks the launcher icon for an event phase. The clock's inputs are
 * lambdas over plain fields, so a test can move device time and realtime separately.
 */
#include <gtest/gtest.h>

#include "seasonal/core/SeasonalAppIcon.h"
#include "seasonal/core/SeasonalIconController.h"
#include "seasonal/core/ServerAnchoredClock.h"

namespace seasonal::core {
namespace {

using engine::time::DateTime;

// The lambdas capture this, so a rig has to stay where it was built: the clock in a copy would
// still read the first rig's fields.
struct ClockRig {
  DateTime device = DateTime::FromCivil(2026, 12, 29, 10);
  double realtime = 100;
  int offsetAsks = 0;
  ServerAnchoredClock clock{[this] { return device; }, [this] { return realtime; },
                            [this](DateTime) {
                              ++offsetAsks;
                              return 3600.0;
                            }};
};

TEST(ServerAnchoredClock, AnAnchorIgnoresTheDeviceClock) {
  ClockRig r;
  r.device = r.device.AddSeconds(3600);
  EXPECT_EQ(r.clock.UtcNow(), r.device);  // no anchor: the device
  const DateTime server = DateTime::FromCivil(2026, 12, 29, 9);
  r.clock.OnServerTime(server);
  r.device = r.device.AddSeconds(86400 * 3);
  r.realtime += 90.5;
  EXPECT_EQ(r.clock.UtcNow(), server.AddSeconds(90.5));
  // The counter is now 100 + 90.5 - 200 = -9.5, below the 100 it had at the anchor. Negative
  // elapsed time is not subtracted from the server time.
  r.realtime -= 200;  // a counter that went back gives the anchor
  EXPECT_EQ(r.clock.UtcNow(), server);
}

TEST(ServerAnchoredClock, PauseFreezesAndResumeGoesOnFromThere) {
  ClockRig r;
  const DateTime server = DateTime::FromCivil(2026, 12, 29, 9);
  r.clock.OnServerTime(server);
  r.realtime += 10;
  r.clock.OnPause();
  // These 600 seconds pass while frozen and are never added: after the resume the total is 10 + 5
  // = 15 seconds.
  r.realtime += 600;
  r.clock.OnPause();  // the first frozen moment stays
  EXPECT_EQ(r.clock.UtcNow(), server.AddSeconds(10));
  r.clock.OnResume();
  r.realtime += 5;
  EXPECT_EQ(r.clock.UtcNow(), server.AddSeconds(15));
  r.clock.OnResume();  // without a pause: nothing
  EXPECT_EQ(r.clock.UtcNow(), server.AddSeconds(15));
}

TEST(ServerAnchoredClock, LocalOffsetIsAskedOncePerQuarterHour) {
  ClockRig r;
  const DateTime t = DateTime::FromCivil(2026, 12, 29, 10, 1);
  EXPECT_EQ(r.clock.ToLocal(t), t.AddSeconds(3600));
  // 10:02 reuses the offset asked for at 10:01, while 10:16 below is a full quarter hour later and
  // asks again.
  r.clock.ToLocal(t.AddSeconds(60));
  EXPECT_EQ(r.offsetAsks, 1);
  r.clock.ToLocal(t.AddSeconds(15 * 60));
  EXPECT_EQ(r.offsetAsks, 2);
}

TEST(SeasonalIconController, ResolvesTheLauncherIcon) {
  using P = SeasonalEventPhase;
  auto none = [](const std::string&) { return false; };
  auto themed = [](const std::string& n) { return n == "frost"; };
  EXPECT_EQ(SeasonalIconController::ResolveIcon(P::None, false, false, true, "frost", none), std::nullopt);
  EXPECT_EQ(SeasonalIconController::ResolveIcon(P::None, false, true, true, "frost", none), "default");
  EXPECT_EQ(SeasonalIconController::ResolveIcon(P::Upcoming, false, true, true, "frost", none), "default");
  EXPECT_EQ(SeasonalIconController::ResolveIcon(P::Active, false, true, true, "frost", none), "frost");
  // An id that the predicate accepts gives nullopt, even in the phase that would otherwise name
  // the themed icon.
  EXPECT_EQ(SeasonalIconController::ResolveIcon(P::Active, false, true, true, "frost", themed), std::nullopt);
  EXPECT_EQ(SeasonalIconController::ResolveIcon(P::Active, false, true, false, "frost", none), std::nullopt);
  EXPECT_EQ(SeasonalIconController::ResolveIcon(P::Ended, false, true, true, "frost", none), "frost");
  // Once ended, the themed icon stays until the second argument is true, and then the default is
  // named.
  EXPECT_EQ(SeasonalIconController::ResolveIcon(P::Ended, true, true, false, "frost", none), "default");
  EXPECT_EQ(SeasonalAppIcon::AndroidName("Winter-Fest 2026"), "winter_fest_2026");
  // The accented letter takes two bytes in UTF-8 but becomes a single underscore.
  EXPECT_EQ(SeasonalAppIcon::AndroidName("Fête"), "f_te");
  EXPECT_EQ(SeasonalAppIcon::AndroidName(""), "");
}

}  // namespace
}  // namespace seasonal::core
