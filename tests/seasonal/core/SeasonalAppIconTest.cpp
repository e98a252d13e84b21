/*
 * Takes a launcher icon change through its life: scheduling leaves a pending switch, Poll applies
 * it once the given time is past the delay, and cancelling drops it. The switcher is shared by the
 * whole process, so the test finishes by going back to the default icon.
 */
#include "seasonal/core/SeasonalAppIcon.h"

#include <gtest/gtest.h>

#include "engine/time/DateTime.h"
#include "platform/android/IconSwitcher.h"
#include "support/LogCapture.h"

namespace seasonal::core {
namespace {

using platform::android::IconSwitcher;

TEST(SeasonalAppIcon, SwitchesTheLauncherIconThroughTheBridgeAfterTheDelay) {
  auto& switcher = IconSwitcher::Get();
  std::string shown;
  switcher.apply = [&](const std::string& picture) { shown = picture; };
  const double now = engine::time::Clock::Monotonic();
  SeasonalAppIcon::ScheduleApply("Frost", 120);
  ASSERT_TRUE(switcher.HasPending());
  switcher.Poll(now + 60);
  EXPECT_EQ(SeasonalAppIcon::CurrentIconName(), "default");
  SeasonalAppIcon::CancelPending();  // the app came back first
  // Well past the 120 s delay, so only the cancellation can explain the unchanged icon.
  switcher.Poll(now + 200);
  EXPECT_EQ(SeasonalAppIcon::CurrentIconName(), "default");
  SeasonalAppIcon::ScheduleApply("Frost", 120);
  switcher.Poll(now + 121);
  // The comparison ignores case: "Frost" was scheduled.
  EXPECT_TRUE(SeasonalAppIcon::IsCurrent("frost"));
  EXPECT_EQ(shown, "seasonal/art/token-frost.svg");
  support::LogCapture log;
  SeasonalAppIcon::ScheduleApply("no-such-theme", 120);  // no launcher entry: logged, nothing scheduled
  EXPECT_TRUE(log.Contains("Icon switch could not be scheduled"));
  EXPECT_FALSE(switcher.HasPending());
  SeasonalAppIcon::ScheduleApply("default", 0);
  switcher.Poll(now + 1000);
  // The callback refers to a local string and must not outlive it.
  switcher.apply = {};
}

}  // namespace
}  // namespace seasonal::core
