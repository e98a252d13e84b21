#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Event.h"
#include "engine/time/DateTime.h"
#include "seasonal/core/SeasonalEventCalendar.h"
#include "seasonal/core/SeasonalEventServices.h"

namespace seasonal::core {

enum class SeasonalEntryButtonState { Hidden = 0, ComingSoon = 1, Live = 2 };
enum class SeasonalOfferPopupTrigger { Goal50 = 0, AppOpen = 1 };
std::string_view TriggerName(SeasonalOfferPopupTrigger trigger);
// Why an offer pop-up may not open, in the order the reasons are tested.
enum class SeasonalOfferPopupBlocker {
  None = 0,
  NotActive,
  NoOffer,
  AlreadyPurchased,
  ChainCompleted,
  RecentPurchase,
  DailyCap,
  TooSoon,
  NoStreakEvent,
  AlreadyTriggeredToday,
  GoalComplete,
  BelowThreshold,
  AlreadyShownThisSession,
  UnknownTrigger
};
std::string_view BlockerName(SeasonalOfferPopupBlocker blocker);

// The running event's state machine: phase, tokens toward a daily goal, the streak of days with its loss,
// recovery and grand prize, and the event's offer with its pop-up cadence. One per app run, created by
// the manager's bootstrap; it reaches the game only through its adapter bundle. Main thread only. Events
// are raised after the state changed and, where the record changed, after it was saved.
//
// Topics are spread over files: lifecycle, days and tokens (SeasonalEventService.cpp), loss, recovery
// and prizes (StreakRules.cpp), offers (Offers.cpp), analytics (Tracking.cpp).
class SeasonalEventService {
 public:
  using DateTime = engine::time::DateTime;
  static constexpr const char* RvPlacementStreakRecovery = "seasonal_streak_recovery";
  static constexpr const char* BundleOfferTokenSource = "bundle_offer";
  static constexpr const char* OfferPlacement = "seasonal_bundle_offer";
  static constexpr const char* ModuleVersion = "0.2.0";
  static constexpr const char* MatchTokenSource = "match_end";
  static constexpr double CatalogLoadGraceSeconds = 30;

  // Throws std::logic_error when a required adapter is missing.
  explicit SeasonalEventService(SeasonalEventServices services);

  // --- lifecycle
  void Initialise();
  void Refresh();
  void ResetProgress();  // deletes the stored record and initialises again
  void PersistSave();
  const SeasonalEventServices& services() const { return services_; }
  const SeasonalEventConfiguration* Config() const { return config_ ? &*config_ : nullptr; }
  // Changed in memory only, by the debug screen.
  SeasonalEventConfiguration* MutableConfig() { return config_ ? &*config_ : nullptr; }
  bool HasRemoteConfig() const { return hasRemoteConfig_; }
  SeasonalEventSaveData* Save() { return save_ ? &*save_ : nullptr; }
  const SeasonalEventSaveData* Save() const { return save_ ? &*save_ : nullptr; }
  SeasonalEventPhase Phase() const { return phase_; }
  bool IsFirstEventSession() const { return firstEventSession_; }

  // --- clock and days: neutral values without a record
  DateTime Now() const;  // local when there is no configuration or it asks for local time, else UTC
  std::string TodayKey() const { return SeasonalEventCalendar::GetDayKey(Now()); }
  int CurrentEventDay() const;
  double TimeRemaining() const;
  int DaysRemaining() const;
  double TimeUntilStart() const;
  bool IsRemoved() const;
  int StreakDays() const;
  int DaysCompleted() const { return save_ ? save_->daysCompleted : 0; }
  int CurrentStreakDay() const;
  int GetDailyGoal(int streakDay) const;
  int DailyGoal() const { return GetDailyGoal(CurrentStreakDay()); }
  int MatchesForGoal(int goal) const;
  bool IsStreakComplete() const;
  bool IsDailyGoalReached() const;
  int StreakDayOnDisplay() const;
  bool IsTooLateToStart() const;
  bool IsOutOfTimeToFinish() const;

  // --- the entry button's dot and the board's celebrations
  bool HasPendingNotification() const;
  void MarkNotificationSeen();
  bool IsDayCompletionUnseen(int dayNumber) const;
  void MarkCompletedDaysSeen();

  // --- entry button
  bool ShouldShowEntryButton() const;
  bool ShouldShowComingSoonButton() const;
  SeasonalEntryButtonState GetEntryButtonState();
  bool HandleEntryButtonClick();  // false while only coming soon: nothing opens

  // --- tokens, intro and sessions
  void OnMatchFinished(bool won);
  void CollectTokens(int amount, const std::string& source);
  void MarkIntroShown();
  void StartNewSession();

  // --- loss, recovery and grand prize (StreakRules.cpp)
  bool IsStreakLost() const { return save_ && save_->streakLost; }
  bool CanRecoverStreak() const;
  void RequestStreakRecovery(const std::function<void(bool)>& onComplete);
  void DeclineStreakRecovery();
  bool CanClaimGrandPrize() const;
  bool ClaimGrandPrize();

  // --- offers (Offers.cpp)
  const OfferDefinition* ActiveOffer() const { return activeOffer_ ? &*activeOffer_ : nullptr; }
  int ActiveOfferPosition() const { return activeOfferPosition_; }
  std::string ActiveOfferType() const;
  std::optional<std::string> ActiveOfferLocalisedPrice() const;
  std::optional<std::string> ActiveOfferBasePrice() const;
  // The event tokens that the active offer may advertise: 0 when bought tokens could never count.
  int AdvertisedOfferTokens() const;
  bool IsOfferPending();
  void RefreshOffer();
  bool CanShowOfferPopup(SeasonalOfferPopupTrigger trigger) {
    return GetOfferPopupBlocker(trigger) == SeasonalOfferPopupBlocker::None;
  }
  SeasonalOfferPopupBlocker GetOfferPopupBlocker(SeasonalOfferPopupTrigger trigger);
  void MarkOfferPopupShown(SeasonalOfferPopupTrigger trigger);
  bool CanShowMissedOfferAfterMatch();
  void PurchaseActiveOffer(const std::function<void(bool)>& onComplete);
  void NotifyIapPurchased();
  void RecordIapPurchase(DateTime purchaseUtc);

  // --- analytics (Tracking.cpp)
  void Track(const std::string& eventName, const Params& parameters = {}) const;
  Params BuildContext() const;
  void TrackFunnelStep(std::string_view stepName) const;
  void TrackIntegrationError(const std::string& error, const std::string& detail) const;

  engine::scene::Event<SeasonalEventPhase, SeasonalEventPhase> PhaseChanged;
  engine::scene::Event<int, int> TokensCollected;  // tokens added, tokensToday after
  engine::scene::Event<int> DayCompleted;          // daysCompleted after the day
  engine::scene::Event<> StreakCompleted;
  engine::scene::Event<> StreakLost;
  engine::scene::Event<> StreakRecovered;
  engine::scene::Event<> StreakReset;
  engine::scene::Event<bool> GrandPrizeClaimed;  // true when paid automatically
  engine::scene::Event<OfferDefinition> OfferAvailable;
  engine::scene::Event<bool> MatchFinished;  // true for a won match
  std::function<void(const OfferDefinition&)> OfferActivated;
  std::function<void(const OfferDefinition&)> OfferPurchased;

 private:
  void EnsureInitialised() const;
  void Store();
  void MarkSessionPlayed();
  void CompleteDay(const std::string& source, const std::string& dayKey, int goal);
  void BankTokens(int amount, const std::string& source);
  bool CanCountTokens() const;
  bool BoughtTokensCanCount() const;  // a lost streak may still go on
  void PayRewards(const std::vector<RewardDefinition>& rewards, const std::string& source);
  void TrackConfigReceived();
  // StreakRules.cpp
  void DetectLostStreak();
  void PayGrandPrize(bool automatic);
  void PayOwedGrandPrize();
  void SwitchToEvent(const std::string& eventId);
  void SnapshotJoinedEvent();
  void OnRecoveryVideo(bool success, const std::function<void(bool)>& onComplete);
  // Offers.cpp
  void ChooseOffer();
  void SetActiveOffer(const OfferDefinition& offer, int position);
  void ClearActiveOffer();
  void ReportOfferSkip(const std::string& reason);
  bool WaitingForCatalogue();
  void OnOfferPurchase(bool success, OfferDefinition offer, const std::function<void(bool)>& onComplete);
  SeasonalOfferPopupBlocker JudgeTrigger(SeasonalOfferPopupTrigger trigger);
  bool WithinLast(const std::string& stamp, double seconds) const;
  std::string UtcDayKey() const;

  SeasonalEventServices services_;
  std::optional<SeasonalEventConfiguration> config_;
  bool hasRemoteConfig_ = false;
  std::optional<SeasonalEventSaveData> save_;
  SeasonalEventPhase phase_ = SeasonalEventPhase::None;
  bool firstEventSession_ = false;

  std::optional<OfferDefinition> activeOffer_;  // a copy: the configuration is replaced by a reset
  int activeOfferPosition_ = 0;
  bool offerSkipTracked_ = false;
  std::optional<DateTime> catalogFirstMissingUtc_;
  bool appOpenOfferShown_ = false;
  std::optional<SeasonalOfferPopupTrigger> offerPopupCleared_;
  bool purchaseInFlight_ = false;
  std::optional<DateTime> pendingIapPurchaseUtc_;
  bool recoveryInFlight_ = false;
};

// An ISO 8601 UTC stamp with seven fractional digits, "2026-12-29T10:00:00.0000000Z".
std::string UtcStamp(engine::time::DateTime utc);

}  // namespace seasonal::core
