/*
 * Runs one event for the player by combining the configuration, the stored progress and the clock.
 * Initialise loads the first two and must come before Refresh or any token is counted; Refresh
 * then derives the phase from the clock and does the work due in it. A finished match flows
 * through CollectTokens, which adds to tokensToday and calls CompleteDay when the goal is met.
 * Progress is changed in save_ and stored before listeners hear of it, so they see the new state.
 */
#include "seasonal/core/SeasonalEventService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Log.h"

namespace seasonal::core {

using engine::time::DateTime;
using Calendar = SeasonalEventCalendar;

std::string UtcStamp(DateTime utc) { return utc.ToIso() + "Z"; }

SeasonalEventService::SeasonalEventService(SeasonalEventServices services) : services_(std::move(services)) {
  services_.ValidateCore();
}

// These three adapters are used without a null test later on, whereas Currency is tested where
// rewards are paid.
void SeasonalEventServices::ValidateCore() const {
  if (!RemoteConfig) throw std::logic_error("SeasonalEvents: IRemoteConfigProvider is required.");
  if (!Save) throw std::logic_error("SeasonalEvents: ISaveService is required.");
  if (!Time) throw std::logic_error("SeasonalEvents: ITimeProvider is required.");
}

void SeasonalEventService::EnsureInitialised() const {
  if (config_ && save_) return;
  TrackIntegrationError("service_not_initialized", "SeasonalEventService");
  throw std::logic_error("SeasonalEventService.Initialise() must be called first.");
}

void SeasonalEventService::Store() { services_.Save->Save(*save_); }

// Loads configuration and save, settles what an earlier event left behind, then calls Refresh. The
// order of the steps matters, and ResetProgress runs them all again after deleting the save.
void SeasonalEventService::Initialise() {
  auto given = services_.RemoteConfig->GetConfiguration();
  hasRemoteConfig_ = given.has_value();
  config_ = given ? std::move(*given) : SeasonalEventConfiguration{};
  auto loaded = services_.Save->LoadOrCreate();
  save_ = loaded ? std::move(*loaded) : SeasonalEventSaveData{};
  TrackConfigReceived();
  // Runs before the switch below, while the save still holds the earlier event's progress and
  // joined prize.
  PayOwedGrandPrize();
  // An empty configured id switches nothing, so a start without remote configuration leaves the
  // saved event in place.
  if (!config_->eventId.empty() && config_->eventId != save_->eventId) SwitchToEvent(config_->eventId);
  // A save without this flag has no celebrated count yet. Its completed days are taken as seen:
  // with daysCompleted 2, days 1 and 2 are not celebrated again.
  if (!save_->daysCelebratedTracked) {
    save_->daysCelebratedTracked = true;
    save_->daysCelebrated = save_->daysCompleted;
    Store();
  }
  if (pendingIapPurchaseUtc_) RecordIapPurchase(*std::exchange(pendingIapPurchaseUtc_, std::nullopt));
  SnapshotJoinedEvent();
  const int length = Calendar::GetDurationDays(Config());
  // A streak of 5 days in an event of 3 is reported here and cut to 3 by StreakDays. A length of 0
  // means no readable window and is not reported.
  if (config_->HasStreakEvent() && config_->streak && length > 0 && length < config_->streak->streakDays)
    TrackIntegrationError("chain_longer_than_event",
                          "streakDays=" + std::to_string(config_->streak->streakDays) + " eventDays=" +
                              std::to_string(length) + " clampedTo=" + std::to_string(length));
  // Must come before Refresh, which in the active phase sets eventSessionPlayed and would hide
  // that this is the first session.
  if (!save_->introShown && !save_->eventSessionPlayed) firstEventSession_ = true;
  Refresh();
}

void SeasonalEventService::Refresh() {
  EnsureInitialised();
  const SeasonalEventPhase now = Calendar::GetPhase(Config(), Now());
  if (now != phase_) {
    // phase_ takes the new value before anyone is told, so a listener that calls Refresh again
    // does not report the same change twice.
    const SeasonalEventPhase previous = std::exchange(phase_, now);
    Track("seasonal_event_phase_changed", {{"event_id", config_->eventId},
                                           {"from", std::string(PhaseName(previous))},
                                           {"to", std::string(PhaseName(now))}});
    PhaseChanged(previous, now);
  }
  if (phase_ == SeasonalEventPhase::Ended) {
    ClearActiveOffer();
    // This branch runs at every refresh after the end, so the claimed flag has to stop a second
    // payment.
    if (config_->HasStreakEvent() && IsStreakComplete() && !save_->grandPrizeClaimed) PayGrandPrize(true);
  } else if (phase_ == SeasonalEventPhase::Active) {
    MarkSessionPlayed();
    DetectLostStreak();
    ChooseOffer();
  }
}

void SeasonalEventService::ResetProgress() {
  services_.Save->Delete();
  Initialise();
}

void SeasonalEventService::PersistSave() {
  if (save_) Store();
}

void SeasonalEventService::MarkSessionPlayed() {
  if (save_->eventSessionPlayed) return;
  save_->eventSessionPlayed = true;
  Store();
}

// With useLocalTime the event's dates begin at the player's own midnight, otherwise at midnight
// UTC.
DateTime SeasonalEventService::Now() const {
  if (!config_ || config_->useLocalTime) return services_.Time->LocalNow();
  return services_.Time->UtcNow();
}

int SeasonalEventService::CurrentEventDay() const { return Calendar::GetEventDayIndex(Config(), Now()); }
double SeasonalEventService::TimeRemaining() const { return Calendar::GetTimeRemaining(Config(), Now()); }
int SeasonalEventService::DaysRemaining() const { return Calendar::GetDaysRemaining(Config(), Now()); }
double SeasonalEventService::TimeUntilStart() const { return Calendar::GetTimeUntilStart(Config(), Now()); }
bool SeasonalEventService::IsRemoved() const { return Calendar::IsRemoved(Config(), Now()); }

// Without a readable window the length is 0 and the configured number stands uncut.
int SeasonalEventService::StreakDays() const {
  if (!config_ || !config_->streak) return 0;
  const int length = Calendar::GetDurationDays(Config());
  const int days = config_->streak->streakDays;
  return length > 0 && length < days ? length : days;
}

// The day being worked on: 1 of 3 completed gives 2, and 3 of 3 stays at 3. The inner max keeps
// the result at 1 when there is no streak.
int SeasonalEventService::CurrentStreakDay() const {
  if (!save_) return 1;
  return std::min(save_->daysCompleted + 1, std::max(StreakDays(), 1));
}

// Days past the end of the list use the common goal: with goals 5 and 8, day 2 gives 8 and day 3
// gives dailyTokenGoal.
int SeasonalEventService::GetDailyGoal(int streakDay) const {
  if (!config_ || !config_->streak) return 0;
  const auto& goals = config_->streak->dailyTokenGoals;
  if (streakDay > 0 && static_cast<int>(goals.size()) >= streakDay) return goals[streakDay - 1];
  return config_->streak->dailyTokenGoal;
}

// Rounds up, since a part of a match cannot be played: a goal of 10 at 3 tokens per match gives
// (10 + 2) / 3 = 4. The win bonus is left out.
int SeasonalEventService::MatchesForGoal(int goal) const {
  if (!config_ || !config_->streak || goal <= 0) return 0;
  const int per = config_->streak->tokensPerObjectives;
  return per <= 0 ? 0 : (goal + per - 1) / per;
}

bool SeasonalEventService::IsStreakComplete() const {
  return StreakDays() > 0 && save_ && save_->daysCompleted >= StreakDays();
}

bool SeasonalEventService::IsDailyGoalReached() const {
  if (!save_) return false;
  const std::string today = TodayKey();
  return save_->lastCompletedDayKey == today && save_->declinedDayKey != today;
}

// Once day 2 is completed, CurrentStreakDay already says 3; the display stays on 2 for the rest of
// that day.
int SeasonalEventService::StreakDayOnDisplay() const {
  return IsDailyGoalReached() ? DaysCompleted() : CurrentStreakDay();
}

bool SeasonalEventService::IsTooLateToStart() const {
  if (!config_ || !config_->HasStreakEvent() || phase_ != SeasonalEventPhase::Active) return false;
  if (DaysCompleted() > 0 || StreakDays() <= 0) return false;
  // Today counts as a usable day: with 3 streak days, 3 days left is still in time and 2 is too
  // late.
  return DaysRemaining() < StreakDays();
}

bool SeasonalEventService::IsOutOfTimeToFinish() const {
  if (!config_ || !config_->HasStreakEvent() || phase_ != SeasonalEventPhase::Active) return false;
  if (StreakDays() <= 0 || IsStreakComplete()) return false;
  const bool todayDone = save_ && save_->lastCompletedDayKey == TodayKey();
  // Today is no longer usable once a day was completed on it. With 1 of 3 done today and 2 days
  // left, 2 - 1 = 1 is less than the 2 still needed; with 3 days left, 2 is enough.
  return DaysRemaining() - (todayDone ? 1 : 0) < StreakDays() - DaysCompleted();
}

// Shows at most until it is seen, then stays off for the rest of the day even if its reason
// remains.
bool SeasonalEventService::HasPendingNotification() const {
  if (phase_ != SeasonalEventPhase::Active || !save_) return false;
  if (save_->notificationSeenDayKey == TodayKey()) return false;
  return IsDailyGoalReached() || CanRecoverStreak();
}

void SeasonalEventService::MarkNotificationSeen() {
  if (!HasPendingNotification()) return;
  save_->notificationSeenDayKey = TodayKey();
  Store();
}

// With 3 days completed and 1 celebrated, days 2 and 3 are unseen.
bool SeasonalEventService::IsDayCompletionUnseen(int dayNumber) const {
  return save_ && save_->daysCompleted >= dayNumber && save_->daysCelebrated < dayNumber;
}

void SeasonalEventService::MarkCompletedDaysSeen() {
  // Tests for a difference in either direction, so a daysCompleted that has dropped pulls the
  // celebrated count down with it.
  if (!save_ || save_->daysCelebrated == save_->daysCompleted) return;
  save_->daysCelebrated = save_->daysCompleted;
  Store();
}

bool SeasonalEventService::ShouldShowEntryButton() const {
  if (!config_ || !config_->enabled || !config_->entryButtonEnabled || !config_->HasStreakEvent())
    return false;
  // An ended event keeps its button until the removal time, so the player can still open it.
  return !IsRemoved() && (phase_ == SeasonalEventPhase::Active || phase_ == SeasonalEventPhase::Ended);
}

bool SeasonalEventService::ShouldShowComingSoonButton() const {
  if (!config_ || !config_->enabled || !config_->entryButtonEnabled || !config_->HasStreakEvent())
    return false;
  const bool before = phase_ == SeasonalEventPhase::Upcoming || phase_ == SeasonalEventPhase::IconLive;
  return before && Calendar::IsComingSoon(Config(), Now());
}

SeasonalEntryButtonState SeasonalEventService::GetEntryButtonState() {
  if (!config_ || !save_) return SeasonalEntryButtonState::Hidden;
  // The phase may have changed since the last refresh; catching up here lets the button follow the
  // clock at once. The call can therefore send analytics and raise events.
  if (Calendar::GetPhase(Config(), Now()) != phase_) Refresh();
  if (ShouldShowEntryButton()) return SeasonalEntryButtonState::Live;
  if (ShouldShowComingSoonButton()) return SeasonalEntryButtonState::ComingSoon;
  return SeasonalEntryButtonState::Hidden;
}

bool SeasonalEventService::HandleEntryButtonClick() {
  const auto state = GetEntryButtonState();
  const bool soon = state == SeasonalEntryButtonState::ComingSoon;
  const std::string opens = soon ? "none" : save_ && save_->introShown ? "board" : "intro";
  Track("seasonal_entry_button_clicked", {{"opens", opens}, {"pre_event", soon}});
  return !soon;
}

// The tokens are counted before MatchFinished is raised, so its listeners see the updated
// progress. With 1 token per match and a win bonus of 2, a win brings 3 and a loss 1.
void SeasonalEventService::OnMatchFinished(bool won) {
  EnsureInitialised();
  if (config_->streak)
    CollectTokens(config_->streak->tokensPerObjectives + (won ? config_->streak->winBonusTokens : 0),
                  MatchTokenSource);
  MatchFinished(won);
}

// Reads config_ without a test, so the caller must have passed EnsureInitialised.
bool SeasonalEventService::CanCountTokens() const {
  return phase_ == SeasonalEventPhase::Active && config_->HasStreakEvent() && !IsStreakLost() &&
         !IsStreakComplete() && !IsOutOfTimeToFinish();
}

void SeasonalEventService::CollectTokens(int amount, const std::string& source) {
  EnsureInitialised();
  // Brings phase and lost-streak state up to date first, as the checks below rely on them.
  Refresh();
  const bool bought = source == BundleOfferTokenSource;
  if (amount <= 0) return;
  if (!CanCountTokens()) {
    // Bought tokens wait out a lost streak instead of vanishing; they count once it goes on.
    if (bought && IsStreakLost() && BoughtTokensCanCount()) BankTokens(amount, source);
    return;
  }
  const std::string today = TodayKey();
  const auto last = Calendar::TryParseDate(save_->lastCompletedDayKey);
  // One day can be completed per date. A completed day later than today, as after a clock was
  // turned back, blocks too; an empty or unreadable key does not.
  const bool blocked = save_->lastCompletedDayKey == today || (last && *last > Calendar::DateOf(Now()));
  if (blocked) {
    if (bought) BankTokens(amount, source);  // paid for: kept for the next day
    return;
  }
  const int goal = DailyGoal();
  // A goal of 0 or less would be reached by any amount, so nothing is counted.
  if (goal <= 0) return;
  save_->tokensToday += amount;
  // Marks the day on which the first token of a new streak counted; later calls leave it alone.
  if (save_->daysCompleted == 0 && save_->streakStartedDayKey.empty()) save_->streakStartedDayKey = today;
  Store();
  TokensCollected(amount, save_->tokensToday);
  Track("seasonal_tokens_collected", {{"amount_requested", amount},
                                      {"amount_counted", amount},
                                      {"source", source},
                                      {"tokens_today", save_->tokensToday},
                                      {"daily_goal", goal},
                                      {"goal_reached", save_->tokensToday >= goal}});
  if (save_->tokensToday >= goal) CompleteDay(source, today, goal);
}

// Adds to tokensToday without completing a day, even above the goal. With 12 banked and a goal of
// 10, the next counted match of 1 token makes 13, completes a day and leaves 3.
void SeasonalEventService::BankTokens(int amount, const std::string& source) {
  save_->tokensToday += amount;
  Store();
  Track("seasonal_tokens_collected", {{"amount_requested", amount},
                                      {"amount_counted", amount},
                                      {"source", source},
                                      {"tokens_today", save_->tokensToday},
                                      {"daily_goal", DailyGoal()},
                                      {"goal_reached", false},
                                      {"banked_for_next_day", true}});
}

// Completes one day however many tokens there are: 25 with a goal of 10 leaves 15 for later. The
// goal is the one read before daysCompleted rises, as the next day may have another.
void SeasonalEventService::CompleteDay(const std::string& source, const std::string& dayKey, int goal) {
  save_->tokensToday = std::max(0, save_->tokensToday - goal);
  save_->lastCompletedDayKey = dayKey;
  save_->daysCompleted += 1;
  // Stored before the reward is paid, so a stop in between cannot lead to the same day being paid
  // twice.
  Store();
  PayRewards(config_->streak->dailyRewards, "seasonal_daily_reward");
  Track("seasonal_streak_day_completed",
        {{"event_id", config_->eventId}, {"streak_day", save_->daysCompleted}, {"source", source}});
  TrackFunnelStep("day_completed");
  DayCompleted(save_->daysCompleted);
  // The last day raises both DayCompleted and StreakCompleted, in that order.
  if (!IsStreakComplete()) return;
  Track("seasonal_streak_completed", {{"event_id", config_->eventId}});
  TrackFunnelStep("streak_completed");
  StreakCompleted();
}

void SeasonalEventService::PayRewards(const std::vector<RewardDefinition>& rewards,
                                      const std::string& source) {
  if (rewards.empty()) return;
  // Without a currency adapter the rewards are only reported as skipped, and the day stays
  // completed.
  if (!services_.Currency) {
    Track("seasonal_reward_grant_skipped",
          {{"event_id", config_->eventId}, {"source", source}, {"reason", "no_currency_adapter"}});
    return;
  }
  for (const auto& r : rewards)
    if (r.Payable()) services_.Currency->Grant(r.currencyId, r.amount, source);
}

void SeasonalEventService::MarkIntroShown() {
  EnsureInitialised();
  if (save_->introShown) return;
  save_->introShown = true;
  Store();
}

void SeasonalEventService::StartNewSession() {
  EnsureInitialised();
  appOpenOfferShown_ = false;
  // Worked out before MarkSessionPlayed below, which would otherwise make it false in the very
  // session it describes.
  firstEventSession_ = !save_->introShown && !save_->eventSessionPlayed;
  if (phase_ == SeasonalEventPhase::Active) MarkSessionPlayed();
}

}  // namespace seasonal::core
