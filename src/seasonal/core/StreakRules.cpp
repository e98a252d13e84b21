// Loss and recovery of the streak, the grand prize, and changes of event.
#include <algorithm>

#include "seasonal/core/SeasonalEventService.h"

namespace seasonal::core {

using engine::time::DateTime;
using Calendar = SeasonalEventCalendar;

namespace {
constexpr int64_t kDay = DateTime::kTicksPerDay;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void AddId(std::vector<std::string>& ids, const std::string& id) {
  if (!id.empty() && !Contains(ids, id)) ids.push_back(id);
}

// The last day that counts as kept: the last completed day, or the day before the streak started.
std::optional<DateTime> StreakAnchor(const SeasonalEventSaveData& s) {
  // Once a day is completed the start key no longer matters. A key that does not parse gives no
  // anchor, and without an anchor no loss is declared.
  if (s.daysCompleted > 0) return Calendar::TryParseDate(s.lastCompletedDayKey);
  auto start = Calendar::TryParseDate(s.streakStartedDayKey);
  if (!start) return std::nullopt;
  // A streak started on the 10th with nothing completed is anchored on the 9th, so the 10th can
  // still be played and the loss comes on the 11th.
  return DateTime{start->ticks - kDay};
}
}  // namespace

// A streak survives while at most one day separates the anchor from now. With the 10th as the last
// completed day, the 11th is still open to play, and on the 12th the difference is 2 and the
// streak is lost.
void SeasonalEventService::DetectLostStreak() {
  if (!config_->HasStreakEvent() || save_->streakLost || IsStreakComplete()) return;
  auto anchor = StreakAnchor(*save_);
  if (!anchor || Calendar::WholeDays(*anchor, Now()) < 2) return;
  // The flag is set and stored before anyone is told, so listeners see the lost state. It also
  // makes the next call return early, so one loss is reported once.
  save_->streakLost = true;
  Store();
  Track("seasonal_streak_lost", {{"event_id", config_->eventId}, {"days_completed", save_->daysCompleted}});
  StreakLost();
}

// Asked both before the video is shown and again when it ends. A true result also guarantees that
// the save, the streak settings and the ad service exist, which the callers rely on when they use
// them unchecked.
bool SeasonalEventService::CanRecoverStreak() const {
  if (!save_ || !save_->streakLost || phase_ != SeasonalEventPhase::Active) return false;
  if (!config_->streak || !config_->streak->recoveryByRv) return false;
  if (save_->recoveriesUsed >= config_->streak->maxRecoveries || !services_.RewardedAds) return false;
  return !IsOutOfTimeToFinish();
}

void SeasonalEventService::RequestStreakRecovery(const std::function<void(bool)>& onComplete) {
  EnsureInitialised();
  if (recoveryInFlight_ || !CanRecoverStreak()) {
    Track("seasonal_streak_recovery_failed",
          {{"reason", "guard_blocked"}, {"recoveries_used", save_->recoveriesUsed}});
    if (onComplete) onComplete(false);
    return;
  }
  // Set before Show, since a callback that came during the call would clear the flag first and a
  // later assignment would then block further requests.
  recoveryInFlight_ = true;
  Track("seasonal_streak_recovery_started",
        {{"placement", RvPlacementStreakRecovery}, {"recoveries_used", save_->recoveriesUsed}});
  services_.RewardedAds->Show(RvPlacementStreakRecovery,
                              [this, onComplete](bool success) { OnRecoveryVideo(success, onComplete); });
}

void SeasonalEventService::OnRecoveryVideo(bool success, const std::function<void(bool)>& onComplete) {
  recoveryInFlight_ = false;
  // Checked again because the phase, the time left or the save may have changed while the video
  // played. A watched video then restores nothing and is reported as state_changed, unlike one
  // that was not completed.
  if (success && CanRecoverStreak()) {
    save_->streakLost = false;
    save_->recoveriesUsed += 1;
    // Yesterday becomes the last completed day without raising daysCompleted. Recovered on the
    // 12th, the key says the 11th, so the difference is 1 and today can still be played.
    save_->lastCompletedDayKey = Calendar::GetDayKey(Now().AddSeconds(-86400));
    // With no completed day StreakAnchor reads the start key instead, so that key moves to today,
    // which puts the anchor on yesterday as well.
    if (save_->daysCompleted == 0) save_->streakStartedDayKey = TodayKey();
    Store();
    Track("seasonal_streak_recovered",
          {{"event_id", config_->eventId}, {"recoveries_used", save_->recoveriesUsed}});
    StreakRecovered();
    if (onComplete) onComplete(true);
    return;
  }
  Track("seasonal_streak_recovery_failed", {{"reason", success ? "state_changed" : "rv_not_completed"},
                                            {"recoveries_used", save_->recoveriesUsed}});
  if (onComplete) onComplete(false);
}

void SeasonalEventService::DeclineStreakRecovery() {
  EnsureInitialised();
  if (!save_->streakLost) return;
  save_->streakLost = false;
  // Completed days stay, and today takes the place of the last completed day. With a day already
  // completed, declining on the 12th means that the streak can next be lost on the 14th.
  save_->lastCompletedDayKey = save_->declinedDayKey = TodayKey();
  // With no day completed, the start key is the one StreakAnchor reads, so the old start must not
  // remain or the same loss would be found again.
  if (save_->daysCompleted == 0) save_->streakStartedDayKey.clear();
  Store();
  Track("seasonal_streak_reset", {{"event_id", config_->eventId},
                                  {"days_kept", save_->daysCompleted},
                                  {"tokens_kept", save_->tokensToday}});
  StreakReset();
}

bool SeasonalEventService::CanClaimGrandPrize() const {
  return IsStreakComplete() && !save_->grandPrizeClaimed;
}

bool SeasonalEventService::ClaimGrandPrize() {
  EnsureInitialised();
  if (!CanClaimGrandPrize()) return false;
  PayGrandPrize(false);
  return true;
}

void SeasonalEventService::PayGrandPrize(bool automatic) {
  // Marked and stored before paying, so a call made from the reward code or from a listener finds
  // the prize already claimed and does not pay again.
  save_->grandPrizeClaimed = true;
  Store();
  PayRewards(config_->streak ? config_->streak->grandPrizeRewards : std::vector<RewardDefinition>{},
             "seasonal_grand_prize");
  Track("seasonal_grand_prize_claimed", {{"event_id", config_->eventId}, {"auto_granted", automatic}});
  TrackFunnelStep("grand_prize_claimed");
  GrandPrizeClaimed(automatic);
}

// Judges the stored record against the configuration that just arrived, before a switch of event.
void SeasonalEventService::PayOwedGrandPrize() {
  auto& s = *save_;
  if (s.eventId.empty() || s.daysCompleted <= 0 || s.grandPrizeClaimed) return;
  const bool same = s.eventId == config_->eventId;
  // The joined event is superseded when its own configuration is now disabled or when a different
  // event has arrived. An empty event id in the configuration is no successor; then only the end
  // date can settle a finished streak.
  const bool superseded = (same && !config_->enabled) || (!same && !config_->eventId.empty());
  const auto end = Calendar::TryParseDate(s.joinedEventEndDate);
  const bool passed = end && Calendar::DateOf(Now()) > *end;
  bool done = false;
  // The length saved on joining wins over the current configuration, which may describe another
  // event. Without that snapshot, only a configuration of the same event can tell whether the
  // streak was finished.
  if (s.joinedStreakDays > 0)
    done = s.daysCompleted >= s.joinedStreakDays;
  else if (same)
    done = StreakDays() > 0 && s.daysCompleted >= StreakDays();
  std::string reason;
  // A finished streak is paid once the event is superseded, or once its end date has passed with
  // no event configured. An unfinished one is paid only if the event is superseded on or before a
  // known end date: 5 of 7 days still earn the prize when the event is switched off early. While
  // the same event stays enabled nothing is paid here.
  if (done && (superseded || (config_->eventId.empty() && passed)))
    reason = "event_ended_unclaimed";
  else if (superseded && end && !passed)
    reason = "event_cancelled";
  else
    return;
  s.grandPrizeClaimed = true;
  Store();
  PayRewards(s.joinedGrandPrize, "seasonal_grand_prize");
  Track("seasonal_grand_prize_claimed", {{"event_id", config_->eventId},
                                         {"auto_granted", true},
                                         {"reason", reason},
                                         {"cancelled_event_id", s.eventId},
                                         {"days_completed", s.daysCompleted}});
  GrandPrizeClaimed(true);
}

void SeasonalEventService::SwitchToEvent(const std::string& eventId) {
  const SeasonalEventSaveData old = *save_;
  const bool unclaimed = StreakDays() > 0 && old.daysCompleted >= StreakDays() && !old.grandPrizeClaimed;
  // Progress, tokens, recoveries and the joined terms start from their defaults. The pop-up
  // limits, the last purchase time and the lists of paid and purchased events carry over, because
  // they apply across events.
  SeasonalEventSaveData fresh;
  fresh.eventId = eventId;
  fresh.offerPopupsToday = old.offerPopupsToday;
  fresh.offerPopupDayKey = old.offerPopupDayKey;
  fresh.lastOfferPopupUtc = old.lastOfferPopupUtc;
  fresh.lastIapPurchaseUtc = old.lastIapPurchaseUtc;
  fresh.grandPrizePaidEventIds = old.grandPrizePaidEventIds;
  fresh.offerPurchasedEventIds = old.offerPurchasedEventIds;
  if (old.grandPrizeClaimed) AddId(fresh.grandPrizePaidEventIds, old.eventId);
  if (old.offerPurchased) AddId(fresh.offerPurchasedEventIds, old.eventId);
  // Going from event A to B and back to A finds A in the list, so a prize already claimed there
  // cannot be claimed a second time.
  fresh.grandPrizeClaimed = Contains(fresh.grandPrizePaidEventIds, eventId);
  fresh.offerPurchased = Contains(fresh.offerPurchasedEventIds, eventId);
  save_ = std::move(fresh);
  Store();
  // The common context already describes the fresh save at this point, so the old event's values
  // are passed explicitly from the copy.
  Track("seasonal_event_progress_reset", {{"previous_event_id", old.eventId},
                                          {"new_event_id", eventId},
                                          {"days_completed_lost", old.daysCompleted},
                                          {"grand_prize_was_unclaimed", unclaimed}});
}

// Keeps the terms the player joined under in the save, where PayOwedGrandPrize finds them after
// the configuration has moved on. The guard stops a disabled configuration or one of another event
// from overwriting those terms.
void SeasonalEventService::SnapshotJoinedEvent() {
  if (!config_->enabled || config_->eventId.empty() || save_->eventId != config_->eventId) return;
  save_->joinedEventEndDate = config_->eventEndDate;
  save_->joinedStreakDays = StreakDays();
  save_->joinedGrandPrize =
      config_->streak ? config_->streak->grandPrizeRewards : std::vector<RewardDefinition>{};
  Store();
}

}  // namespace seasonal::core
