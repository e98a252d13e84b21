/*
 * Plays whole seasonal events against fake adapters: a test sets the configuration, starts the
 * service, plays matches, moves the days on and then reads the progress, the balance and the
 * tracked events. The fakes outlive a restart of the service, which is how the tests show what is
 * kept in the save and what is paid only once. After moving the clock, several tests call Refresh
 * so that the service judges the new day before anything is checked.
 */
#include <gtest/gtest.h>

#include "seasonal/SeasonalFakes.h"
#include "seasonal/core/SeasonalTracking.h"

namespace seasonal::testing {
namespace {

// Deriving from the rig as well lets tests use its fakes by name. The service is not started here,
// so a test can still change the configuration or remove an adapter before it calls Start.
struct StreakTest : ::testing::Test, Rig {
  void SetUp() override { config->config = EventConfig(); }
};

TEST_F(StreakTest, TenMatchesCompleteADayAndOnlyOneDayCompletesPerDay) {
  auto& s = Start();
  ASSERT_EQ(s.Phase(), SeasonalEventPhase::Active);
  config->config->streak->winBonusTokens = 1;
  // The bonus was set after Start, so the service is initialised again to work with it. A win then
  // gives 2 tokens and a loss 1: four wins and a loss make 9, and the next win makes 11 against a
  // goal of 10.
  s.Initialise();
  Matches(4, true);  // 8 tokens
  Matches(1);        // 9
  EXPECT_EQ(s.DaysCompleted(), 0);
  s.OnMatchFinished(true);  // 11: completes, 1 carried
  EXPECT_EQ(s.DaysCompleted(), 1);
  EXPECT_EQ(s.Save()->tokensToday, 1);
  EXPECT_EQ(currency->balance["coins"], 100);
  Matches(20);  // dropped: today is done
  EXPECT_EQ(s.Save()->tokensToday, 1);
  EXPECT_TRUE(s.IsDailyGoalReached());
  EXPECT_EQ(analytics->Count("seasonal_streak_day_completed"), 1);
}

TEST_F(StreakTest, PerDayGoalsAndLeftoverTokensCarry) {
  config->config->streak->dailyTokenGoals = {5, 8};
  auto& s = Start();
  EXPECT_EQ(s.GetDailyGoal(1), 5);
  EXPECT_EQ(s.GetDailyGoal(2), 8);
  // The list has entries for two days only, so day 3 uses the general goal.
  EXPECT_EQ(s.GetDailyGoal(3), 10);
  Matches(4);
  EXPECT_EQ(s.DaysCompleted(), 0);
  Matches(1);
  EXPECT_EQ(s.DaysCompleted(), 1);
  // With day 1 complete, the goal shown is already that of day 2.
  EXPECT_EQ(s.DailyGoal(), 8);
  time->Days(1);
  Matches(7);
  time->Days(1);  // lost, then declined: the 7 tokens stay
  s.Refresh();
  s.DeclineStreakRecovery();
  EXPECT_EQ(s.Save()->tokensToday, 7);
}

TEST_F(StreakTest, TheWholeStreakPaysTheGrandPrizeOnce) {
  auto& s = Start();
  for (int day = 0; day < 3; ++day, time->Days(1)) Matches(10);
  // The loop moves the clock on after the third day too; this steps back to the day on which the
  // streak was finished.
  time->Days(-1);
  EXPECT_TRUE(s.IsStreakComplete());
  EXPECT_EQ(analytics->Count("seasonal_streak_completed"), 1);
  EXPECT_TRUE(s.ClaimGrandPrize());
  EXPECT_FALSE(s.ClaimGrandPrize());
  EXPECT_EQ(currency->balance["gems"], 50);
  time->Days(5);  // ended: already paid, nothing more
  s.Refresh();
  EXPECT_EQ(currency->balance["gems"], 50);
}

TEST_F(StreakTest, AnUnclaimedPrizeIsPaidWhenTheEventEnds) {
  auto& s = Start();
  for (int day = 0; day < 3; ++day, time->Days(1)) Matches(10);
  // The loop ends on day 4, so this is day 7 of a five-day event. Nobody claimed the prize, and
  // Refresh pays it.
  time->Days(3);
  s.Refresh();
  EXPECT_EQ(s.Phase(), SeasonalEventPhase::Ended);
  EXPECT_EQ(currency->balance["gems"], 50);
  EXPECT_TRUE(analytics->Value<bool>("seasonal_grand_prize_claimed", "auto_granted"));
}

TEST_F(StreakTest, AMissedDayLosesTheStreakAndAVideoRecoversIt) {
  auto& s = Start();
  Matches(10);  // day D
  time->Days(1);
  Matches(10);    // D + 1
  time->Days(2);  // D + 3: D + 2 was missed
  s.Refresh();
  ASSERT_TRUE(s.IsStreakLost());
  Matches(10);
  EXPECT_EQ(s.DaysCompleted(), 2);  // no tokens while lost
  ASSERT_TRUE(s.CanRecoverStreak());
  bool result = false;
  s.RequestStreakRecovery([&](bool ok) { result = ok; });
  // The fake ad holds its answer until told, so the recovery is decided here and not in the
  // request.
  ads->Finish(true);
  EXPECT_TRUE(result);
  EXPECT_FALSE(s.IsStreakLost());
  EXPECT_EQ(s.Save()->recoveriesUsed, 1);
  // The recovery kept the two completed days, so today is the third and ends the streak.
  Matches(10);  // today counts again
  EXPECT_TRUE(s.IsStreakComplete());
}

TEST_F(StreakTest, OneRecoveryPerEventThenOnlyDecline) {
  // Ten days leave room for a streak of five to be lost twice without running out of time.
  config->config = EventConfig(10);
  config->config->streak->streakDays = 5;
  auto& s = Start();
  Matches(10);
  time->Days(2);
  s.Refresh();
  s.RequestStreakRecovery({});
  // A video that was not watched to the end doesn't use up the recovery: the next request still
  // works.
  ads->Finish(false);  // not watched
  EXPECT_EQ(analytics->Value<std::string>("seasonal_streak_recovery_failed", "reason"), "rv_not_completed");
  s.RequestStreakRecovery({});
  ads->Finish(true);
  time->Days(2);
  s.Refresh();
  ASSERT_TRUE(s.IsStreakLost());
  EXPECT_FALSE(s.CanRecoverStreak());
  s.DeclineStreakRecovery();
  EXPECT_FALSE(s.IsStreakLost());
  // Declining keeps the completed days. The count stays at 1 on the day of declining and goes to 2
  // on the day after.
  EXPECT_EQ(s.DaysCompleted(), 1);
  Matches(10);
  EXPECT_EQ(s.DaysCompleted(), 1);  // the declined day cannot complete
  time->Days(1);
  Matches(10);
  EXPECT_EQ(s.DaysCompleted(), 2);
}

// Losing a streak needs no completed day: a first token is enough to start one. Declining empties
// the start day but leaves the 3 tokens in place.
TEST_F(StreakTest, DecliningBeforeAnyDayClearsTheStart) {
  auto& s = Start();
  Matches(3);
  time->Days(1);
  s.Refresh();
  ASSERT_TRUE(s.IsStreakLost());  // first tokens on S, nothing completed: lost on S + 1
  s.DeclineStreakRecovery();
  EXPECT_TRUE(s.Save()->streakStartedDayKey.empty());
  EXPECT_EQ(s.Save()->tokensToday, 3);
}

TEST_F(StreakTest, OutOfTimeStopsTokensAndRecovery) {
  auto& s = Start();
  Matches(10);
  // Two more days are needed and only today is left, so the streak can't be finished and a
  // recovery would be of no use.
  time->Days(4);  // last of five days, 1 of 3 done
  s.Refresh();
  EXPECT_TRUE(s.IsOutOfTimeToFinish());
  EXPECT_FALSE(s.CanRecoverStreak());
  const int before = s.Save()->tokensToday;
  Matches(5);
  EXPECT_EQ(s.Save()->tokensToday, before);
}

TEST_F(StreakTest, ShortEventClampsTheStreakAndReportsIt) {
  config->config = EventConfig(2);
  auto& s = Start();
  EXPECT_EQ(s.StreakDays(), 2);
  EXPECT_EQ(analytics->Value<std::string>("seasonal_integration_error", "detail"),
            "streakDays=3 eventDays=2 clampedTo=2");
}

// The day completed is day 2. Back on day 1 ten matches add nothing, or winding the clock back
// would earn the same reward again; day 3 follows the last completed day and counts.
TEST_F(StreakTest, ClockBackAfterACompletionBlocksUntilTheNextDay) {
  auto& s = Start();
  time->Days(1);
  Matches(10);
  time->Days(-1);
  Matches(10);
  EXPECT_EQ(s.DaysCompleted(), 1);
  time->Days(2);
  Matches(10);
  EXPECT_EQ(s.DaysCompleted(), 2);
}

TEST_F(StreakTest, ProgressSurvivesARestart) {
  Start();
  Matches(10);
  auto& s = Restart();
  EXPECT_EQ(s.DaysCompleted(), 1);
  EXPECT_TRUE(s.IsDailyGoalReached());
}

// The player gets the full prize with one day of three done, because a disabled event can no
// longer be finished.
TEST_F(StreakTest, ACancelledEventPaysItsPrize) {
  Start();
  Matches(10);
  config->config->enabled = false;
  Restart();
  EXPECT_EQ(currency->balance["gems"], 50);
  EXPECT_EQ(analytics->Value<std::string>("seasonal_grand_prize_claimed", "reason"), "event_cancelled");
}

TEST_F(StreakTest, AFinishedButUnclaimedChainIsPaidWhenTheNextEventArrives) {
  Start();
  for (int day = 0; day < 3; ++day, time->Days(1)) Matches(10);
  // The new id replaces the saved record, so the finished streak of the old event has to be
  // settled first. Its id stays in the paid list, which passes into the new record.
  config->config = EventConfig(5, "spring");
  auto& s = Restart();
  EXPECT_EQ(analytics->Value<std::string>("seasonal_grand_prize_claimed", "reason"), "event_ended_unclaimed");
  EXPECT_EQ(s.Save()->eventId, "spring");
  EXPECT_EQ(s.DaysCompleted(), 0);
  EXPECT_EQ(s.Save()->grandPrizePaidEventIds, std::vector<std::string>{"winter"});
}

TEST_F(StreakTest, ReturningToAnEventDoesNotPayItsPrizeTwice) {
  Start();
  for (int day = 0; day < 3; ++day, time->Days(1)) Matches(10);
  service->ClaimGrandPrize();
  config->config = EventConfig(5, "spring");
  Restart();
  config->config = EventConfig(5, "winter");
  // The record of "winter" was replaced by that of "spring" in between, yet the prize shows as
  // claimed at once and the balance stays at 50.
  auto& s = Restart();
  EXPECT_TRUE(s.Save()->grandPrizeClaimed);
  EXPECT_EQ(currency->balance["gems"], 50);
}

TEST_F(StreakTest, NoCurrencyAdapterSkipsThePaymentButCountsTheDay) {
  // Removed before Start, so the service never has a currency adapter. The completed day still
  // counts, and the missing payment is tracked.
  currency.reset();
  auto& s = Start();
  Matches(10);
  EXPECT_EQ(s.DaysCompleted(), 1);
  EXPECT_EQ(analytics->Value<std::string>("seasonal_reward_grant_skipped", "reason"), "no_currency_adapter");
}

TEST(SeasonalEventService, NeedsItsRequiredAdaptersAndInitialise) {
  Rig rig;
  auto bundle = rig.Bundle();
  bundle.Save.reset();
  EXPECT_THROW(SeasonalEventService{bundle}, std::logic_error);
  SeasonalEventService s(rig.Bundle());
  // A service that was built but not initialised refuses a match with an exception and also
  // reports the error to analytics.
  EXPECT_THROW(s.OnMatchFinished(true), std::logic_error);
  EXPECT_EQ(rig.analytics->Value<std::string>("seasonal_integration_error", "error"),
            "service_not_initialized");
}

TEST(SeasonalEventService, WithoutConfigurationThereIsNoEvent) {
  Rig rig;
  auto& s = rig.Start();
  EXPECT_EQ(s.Phase(), SeasonalEventPhase::None);
  EXPECT_EQ(s.GetEntryButtonState(), SeasonalEntryButtonState::Hidden);
  EXPECT_EQ(rig.analytics->Value<std::string>("seasonal_event_config_received", "config_source"), "default");
  // Matches may be reported without an event; they simply earn no tokens.
  rig.Matches(3);
  EXPECT_EQ(s.Save()->tokensToday, 0);
}

TEST(SeasonalEventService, EntryButtonStates) {
  Rig rig;
  auto c = EventConfig();
  c.eventStartDate = "2027-01-01";
  c.eventEndDate = "2027-01-05";
  rig.config->config = c;
  auto& s = rig.Start();
  EXPECT_EQ(s.GetEntryButtonState(), SeasonalEntryButtonState::ComingSoon);
  // The click opens nothing before the event starts, but it is tracked all the same.
  EXPECT_FALSE(s.HandleEntryButtonClick());
  EXPECT_EQ(rig.analytics->Value<std::string>("seasonal_entry_button_clicked", "opens"), "none");
  rig.time->Days(3);
  EXPECT_EQ(s.GetEntryButtonState(), SeasonalEntryButtonState::Live);
  EXPECT_EQ(s.Phase(), SeasonalEventPhase::Active);
  rig.time->Days(10);
  EXPECT_EQ(s.GetEntryButtonState(), SeasonalEntryButtonState::Hidden);  // removed
}

TEST(SeasonalTracking, ContextComesFirstAndOwnKeysReplaceIt) {
  Rig rig;
  rig.config->config = EventConfig();
  auto& s = rig.Start();
  // "event_id" is also part of the context added to tracked events, and the caller's value wins.
  // The context still comes first, starting with "module_version".
  s.Track("seasonal_x", {{"event_id", "other"}, {"mine", 1}});
  const Params* p = rig.analytics->Last("seasonal_x");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->items().front().first, "module_version");
  EXPECT_EQ(std::get<std::string>(*p->Find("event_id")), "other");
  EXPECT_EQ(std::get<int>(*p->Find("streak_days")), 3);
  EXPECT_EQ(SeasonalTracking::StepPosition("board_opened"), 3);
  EXPECT_EQ(SeasonalTracking::StepPosition("nope"), 0);
  rig.analytics.reset();
  Rig quiet;
  // Analytics is optional: without it, tracking does nothing and must not throw.
  quiet.analytics.reset();
  quiet.config->config = EventConfig();
  EXPECT_NO_THROW(quiet.Start().Track("seasonal_x"));
  // The pending source serves once. The first Consume returns and clears it, the second falls back
  // to its argument.
  SeasonalEventUiSource::Pending = "entry_button";
  EXPECT_EQ(SeasonalEventUiSource::Consume("auto"), "entry_button");
  EXPECT_EQ(SeasonalEventUiSource::Consume("auto"), "auto");
  // Halves go to the even number, 2.5 to 2 and 3.5 to 4, and a negative time gives 0.
  EXPECT_EQ(SecondsOpen(2.5), 2);
  EXPECT_EQ(SecondsOpen(3.5), 4);
  EXPECT_EQ(SecondsOpen(-1), 0);
}

}  // namespace
}  // namespace seasonal::testing
