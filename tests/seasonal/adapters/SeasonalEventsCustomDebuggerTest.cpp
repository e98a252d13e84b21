/*
 * Drives the testers' panel for the seasonal event against a real service over fakes, and checks
 * the message each action leaves as well as its effect. The service is started through the event
 * manager, while the panel moves time through a global clock offset that the fake clock here adds
 * in. That offset and the engine outlive a test, so the fixture clears both before and after.
 */
#include "seasonal/adapters/SeasonalEventsCustomDebugger.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "seasonal/SeasonalFakes.h"
#include "seasonal/core/SeasonalEventManager.h"
#include "seasonal/core/ServerAnchoredClock.h"
#include "support/RecordingScreen.h"

namespace seasonal::testing {
namespace {

using adapters::SeasonalEventsCustomDebugger;
using engine::scene::Engine;

// The event clock as the game's provider gives it: the fake's time plus the tester's shift.
struct ShiftedTime : FakeTime {
  DateTime UtcNow() override { return now.AddSeconds(SeasonalDebugClock::Offset); }
  DateTime LocalNow() override { return UtcNow(); }
};

class SeasonalDebuggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().Reset();
    SeasonalDebugClock::Offset = 0;
    // The swap comes before Boot builds the bundle; otherwise the service would run on a clock
    // that ignores the panel's shifts.
    rig.time = std::make_shared<ShiftedTime>();
    rig.config->config = EventConfig(5);
  }
  void TearDown() override {
    SeasonalDebugClock::Offset = 0;
    Engine::Get().Reset();
  }
  // The service belongs to the manager. The rig's own service stays null, so its Start and Matches
  // are not used with this fixture.
  SeasonalEventService& Boot() {
    core::SeasonalEventManager::Bootstrap(rig.Bundle());
    return *core::SeasonalEventManager::Service();
  }
  Rig rig;
  SeasonalEventsCustomDebugger screen;
};

// The video answers after the panel replaced the screen: the answer is kept, the gone screen left alone.
TEST_F(SeasonalDebuggerTest, ARecoveryAnsweredAfterTheScreenWentRefreshesNothing) {
  auto& s = Boot();
  // Ten tokens meet the day's goal, which gives the event a streak that can be lost.
  s.CollectTokens(10, "match_end");
  screen.ForceStreakLost();
  ASSERT_TRUE(s.IsStreakLost());
  struct Counting : support::RecordingScreen {
    // The counter lives outside the screen so that it can still be read once the screen is
    // destroyed.
    int* refreshes = nullptr;
    void RefreshWidgets() override { ++*refreshes; }
  };
  int refreshes = 0;
  auto ui = std::make_unique<Counting>();
  ui->refreshes = &refreshes;
  screen.SetupScreen(*ui);
  screen.RecoverStreak();
  ASSERT_TRUE(rig.ads->pending);
  ui.reset();  // another tab shown
  rig.ads->Finish(true);
  EXPECT_EQ(screen.LastAction(), "Streak recovered");
  EXPECT_EQ(refreshes, 0);
}

// Without Boot there is no running service, so the panel has nothing to act on and offers no
// buttons.
TEST_F(SeasonalDebuggerTest, BeforeTheEventRunsOnlyTheTwoNoticesShow) {
  support::RecordingScreen ui;
  screen.SetupScreen(ui);
  EXPECT_EQ(ui.headers,
            (std::vector<std::string>{"The seasonal event is not running.",
                                      "No OrvaneTune config, or today is outside the event dates."}));
  EXPECT_TRUE(ui.buttons.empty());
}

TEST_F(SeasonalDebuggerTest, AShiftReadsBackInTheLastActionAndTheOffset) {
  Boot();
  support::RecordingScreen ui;
  screen.SetupScreen(ui);
  // Live lines are functions that build their text when called, so the same screen shows the new
  // state after a shift without being set up again.
  EXPECT_EQ(ui.live["Clock offset"](), "Clock offset: real clock");
  screen.ShiftDays(-3);
  EXPECT_EQ(screen.LastAction(), "Clock shifted -3 days");
  EXPECT_EQ(ui.live["Last action"](), "Last action: Clock shifted -3 days");
  EXPECT_EQ(ui.live["Clock offset"](), "Clock offset: SHIFTED -3 days");
  screen.BackToRealClock();
  EXPECT_EQ(SeasonalDebugClock::Offset, 0);
}

// Seven of ten tokens are already there, so the first call only has to add the rest. The second
// changes nothing, returns false and leaves the count at one day.
TEST_F(SeasonalDebuggerTest, CompleteTodayTopsUpOnceAndThenSaysWhy) {
  auto& s = Boot();
  s.CollectTokens(7, "match_end");
  EXPECT_TRUE(screen.CompleteToday());
  EXPECT_EQ(screen.LastAction(), "Day 1 completed");
  EXPECT_FALSE(screen.CompleteToday());
  EXPECT_EQ(screen.LastAction(), "Today not completed: today is already complete");
  EXPECT_EQ(s.DaysCompleted(), 1);
}

TEST_F(SeasonalDebuggerTest, TheWholeStreakCompletesByJumpingDays) {
  auto& s = Boot();
  screen.CompleteWholeStreak();
  EXPECT_EQ(screen.LastAction(), "Streak complete");
  EXPECT_TRUE(s.IsStreakComplete());
  // A three-day streak needs two jumps, from day one to two and from two to three, so the clock
  // ends up 2 * 86400 = 172800 seconds ahead.
  EXPECT_EQ(SeasonalDebugClock::Offset, 2 * 86400.0);
}

// The event is moved to start after the fake's today, so no token has been collected and there is
// no streak to lose. Forcing the time out then rewrites both dates to 2026-12-28, the day before
// the fake's today.
TEST_F(SeasonalDebuggerTest, LossAndTimeOutAreForcedOnlyWhereTheyMeanSomething) {
  rig.config->config->eventStartDate = "2027-01-02";
  rig.config->config->eventEndDate = "2027-01-06";
  auto& s = Boot();
  screen.ForceStreakLost();
  EXPECT_EQ(screen.LastAction(), "Nothing to lose: collect a token first");
  screen.ForceTimeOut();
  EXPECT_EQ(s.Config()->eventStartDate, "2026-12-28");
  EXPECT_EQ(s.Config()->eventEndDate, "2026-12-28");
  // A search from the back limited to position 0 matches only at the start, so the phase named
  // after it is left open.
  EXPECT_EQ(screen.LastAction().rfind("Event ended, phase ", 0), 0u);
}

// A second copy of the screen, as an old build might still ship.
struct OldSeasonalScreen : ::core::services::CustomDebugger {
  std::string GetTitle() const override { return SeasonalEventsCustomDebugger::Title; }
  int GetOrderIndex() const override { return 9; }
  void SetupScreen(::core::services::Screen&) override {}
};

// The panel alone in the list yields an empty result. With the other screen of the same title
// added, the result is that screen's type name with its namespaces, which tells a tester where the
// copy comes from.
TEST_F(SeasonalDebuggerTest, AnOldCopyIsNamedInFullAndItselfIsNot) {
  OldSeasonalScreen old;
  EXPECT_FALSE(SeasonalEventsCustomDebugger::DuplicateOf(&screen, {&screen}));
  EXPECT_EQ(SeasonalEventsCustomDebugger::DuplicateOf(&screen, {&screen, &old}),
            "seasonal::testing::(anonymous namespace)::OldSeasonalScreen");
}

}  // namespace
}  // namespace seasonal::testing
