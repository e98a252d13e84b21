// The event's offer: its choice, the pop-up cadence and the purchase.
#include "engine/base/Log.h"
#include "seasonal/core/SeasonalEventService.h"
#include "seasonal/core/SeasonalOfferEngine.h"

namespace seasonal::core {

using engine::time::DateTime;
using Calendar = SeasonalEventCalendar;
using Blocker = SeasonalOfferPopupBlocker;
using Trigger = SeasonalOfferPopupTrigger;

std::string_view TriggerName(Trigger trigger) {
  switch (trigger) {
    case Trigger::Goal50: return "Goal50";
    case Trigger::AppOpen: return "AppOpen";
  }
  return "Unknown";
}

// The names must stay in the order of the enum's values, because the value is the index: 0 gives
// "None" and 13 gives "UnknownTrigger". A value past the end, such as 14, gives "Unknown" instead
// of reading outside the table.
std::string_view BlockerName(Blocker b) {
  static constexpr std::string_view kNames[] = {"None",
                                                "NotActive",
                                                "NoOffer",
                                                "AlreadyPurchased",
                                                "ChainCompleted",
                                                "RecentPurchase",
                                                "DailyCap",
                                                "TooSoon",
                                                "NoStreakEvent",
                                                "AlreadyTriggeredToday",
                                                "GoalComplete",
                                                "BelowThreshold",
                                                "AlreadyShownThisSession",
                                                "UnknownTrigger"};
  const auto i = static_cast<size_t>(b);
  return i < std::size(kNames) ? kNames[i] : "Unknown";
}

std::string SeasonalEventService::ActiveOfferType() const {
  return activeOffer_ ? activeOffer_->offerType : "";
}

std::optional<std::string> SeasonalEventService::ActiveOfferLocalisedPrice() const {
  if (!activeOffer_ || !services_.Iap) return std::nullopt;
  return services_.Iap->GetLocalisedPrice(activeOffer_->discountProductId);
}

// Empty when the offer names no base product, so the caller can tell "no base price to show" from
// a price text.
std::optional<std::string> SeasonalEventService::ActiveOfferBasePrice() const {
  if (!activeOffer_ || activeOffer_->baseProductId.empty() || !services_.Iap) return std::nullopt;
  return services_.Iap->GetLocalisedPrice(activeOffer_->baseProductId);
}

// Tokens count while the event is active, has a streak that is not complete, and leaves enough
// time to finish it. Null configuration and save are checked first, so this can be asked before
// loading.
bool SeasonalEventService::BoughtTokensCanCount() const {
  return config_ && save_ && phase_ == SeasonalEventPhase::Active && config_->HasStreakEvent() &&
         !IsStreakComplete() && !IsOutOfTimeToFinish();
}

// Shows 0 when bought tokens could no longer help, and also turns a negative configured amount
// into 0.
int SeasonalEventService::AdvertisedOfferTokens() const {
  if (!activeOffer_ || !BoughtTokensCanCount()) return 0;
  return std::max(0, activeOffer_->eventTokens);
}

// True while an offer could still turn up: none is active, none was bought, and some listed
// product is either not known to the store yet or already eligible. Entries without a product id
// are passed over.
bool SeasonalEventService::IsOfferPending() {
  EnsureInitialised();
  if (activeOffer_ || phase_ != SeasonalEventPhase::Active || IsRemoved()) return false;
  if (!config_->bundleOffer || !config_->bundleOffer->enabled || save_->offerPurchased || !services_.Iap)
    return false;
  for (const auto& o : config_->bundleOffer->offers) {
    if (o.discountProductId.empty()) continue;
    if (!services_.Iap->HasProduct(o.discountProductId) ||
        SeasonalOfferEngine::IsEligible(&o, services_.Iap.get()))
      return true;
  }
  return false;
}

void SeasonalEventService::RefreshOffer() {
  EnsureInitialised();
  if (phase_ == SeasonalEventPhase::Active && !IsRemoved()) ChooseOffer();
}

// Needs an offer part and a store adapter, which ChooseOffer checks beforehand. One known product
// ends the wait, as does an empty offer list; otherwise the wait lasts until the grace period
// since the first miss has passed.
bool SeasonalEventService::WaitingForCatalogue() {
  const auto& offers = config_->bundleOffer->offers;
  bool anyKnown = false;
  for (const auto& o : offers) anyKnown = anyKnown || services_.Iap->HasProduct(o.discountProductId);
  if (anyKnown || offers.empty()) {
    catalogFirstMissingUtc_.reset();
    return false;
  }
  const DateTime now = services_.Time->UtcNow();
  // If the clock has been set back behind the noted moment, the wait starts again from now;
  // otherwise the negative difference would stretch the grace period.
  if (!catalogFirstMissingUtc_ || *catalogFirstMissingUtc_ > now) catalogFirstMissingUtc_ = now;
  return now.SecondsSince(*catalogFirstMissingUtc_) < CatalogLoadGraceSeconds;
}

// Picks the offer in a fixed order: stop if offers are off or already bought, wait for the
// catalogue, keep the saved choice while it is eligible, and then evaluate anew. Keeping the saved
// choice first means the player does not see the offer change between refreshes.
void SeasonalEventService::ChooseOffer() {
  IIapService* iap = services_.Iap.get();
  const bool enabled = config_->bundleOffer && config_->bundleOffer->enabled;
  if (!enabled || save_->offerPurchased || !iap) {
    ClearActiveOffer();
    ReportOfferSkip(!enabled ? "disabled" : !iap ? "no_iap_adapter" : "already_purchased");
    return;
  }
  if (WaitingForCatalogue()) return ClearActiveOffer();
  const auto& offers = config_->bundleOffer->offers;
  if (!save_->activeOfferProductId.empty()) {
    for (size_t i = 0; i < offers.size(); ++i) {
      if (offers[i].discountProductId != save_->activeOfferProductId) continue;
      // A saved offer that is no longer eligible leaves the loop, so its id is cleared below and a
      // new choice is made. One that is eligible but has no price yet keeps its id and merely
      // shows nothing for now.
      if (!SeasonalOfferEngine::IsEligible(&offers[i], iap)) break;
      if (SeasonalOfferEngine::IsPriced(&offers[i], iap))
        SetActiveOffer(offers[i], static_cast<int>(i) + 1);
      else
        ClearActiveOffer();
      return;
    }
    save_->activeOfferProductId.clear();
    Store();
  }
  // Two evaluations tell two cases apart: no eligible offer is reported as a skip, while an
  // eligible one still without a price clears the active offer quietly, so a later refresh can
  // pick it up.
  if (!SeasonalOfferEngine::Evaluate(*config_, iap).offer) {
    ClearActiveOffer();
    return ReportOfferSkip("no_eligible_offer");
  }
  const auto priced = SeasonalOfferEngine::EvaluatePriced(*config_, iap);
  if (!priced.offer) return ClearActiveOffer();
  // The id is stored before the events go out, so a handler that triggers another refresh finds
  // this choice already saved.
  save_->activeOfferProductId = priced.offer->discountProductId;
  Store();
  const OfferDefinition chosen = *priced.offer;
  SetActiveOffer(chosen, priced.position);
  Track("seasonal_offer_activated", {{"event_id", config_->eventId},
                                     {"product_id", chosen.discountProductId},
                                     {"offer_type", chosen.offerType}});
  if (OfferActivated) OfferActivated(chosen);
}

void SeasonalEventService::SetActiveOffer(const OfferDefinition& offer, int position) {
  // Compared by product id, so refreshing the same offer updates its data and position without
  // announcing it again.
  const bool changed = !activeOffer_ || activeOffer_->discountProductId != offer.discountProductId;
  activeOffer_ = offer;
  activeOfferPosition_ = position;
  if (changed) OfferAvailable(offer);
}

void SeasonalEventService::ClearActiveOffer() {
  activeOffer_.reset();
  activeOfferPosition_ = 0;
}

// Sends one report and then stays silent while the flag is set, since refreshes would repeat it.
// With three offers, one without an id and one unknown to the store, it sends 2 candidates and 1
// missing.
void SeasonalEventService::ReportOfferSkip(const std::string& reason) {
  if (offerSkipTracked_) return;
  offerSkipTracked_ = true;
  int candidates = 0, missing = 0;
  if (config_->bundleOffer)
    for (const auto& o : config_->bundleOffer->offers) {
      if (o.discountProductId.empty()) continue;
      ++candidates;
      if (!services_.Iap || !services_.Iap->HasProduct(o.discountProductId)) ++missing;
    }
  Track("seasonal_offer_skipped",
        {{"reason", reason}, {"candidates_evaluated", candidates}, {"skipped_missing_sku", missing}});
}

std::string SeasonalEventService::UtcDayKey() const { return Calendar::GetDayKey(services_.Time->UtcNow()); }

// False for an empty, unreadable or future stamp, so a stamp from a clock that ran ahead does not
// block. The limit itself is outside: with 3600 seconds, a stamp exactly one hour old no longer
// counts.
bool SeasonalEventService::WithinLast(const std::string& stamp, double seconds) const {
  auto at = DateTime::ParseIso(stamp);
  if (stamp.empty() || !at) return false;
  const DateTime now = services_.Time->UtcNow();
  return *at <= now && now.SecondsSince(*at) < seconds;
}

// The first matching reason wins, so the order decides which blocker the caller sees. Checks
// shared by both triggers come first, those of the goal trigger last. Needs an offer part, which
// GetOfferPopupBlocker checks.
Blocker SeasonalEventService::JudgeTrigger(Trigger trigger) {
  const auto& cadence = *config_->bundleOffer;
  if (phase_ != SeasonalEventPhase::Active || IsRemoved()) return Blocker::NotActive;
  if (!activeOffer_) return Blocker::NoOffer;
  if (save_->offerPurchased) return Blocker::AlreadyPurchased;
  if (config_->HasStreakEvent() && IsStreakComplete()) return Blocker::ChainCompleted;
  if (WithinLast(save_->lastIapPurchaseUtc, cadence.purchaseCooldownHours * 3600.0))
    return Blocker::RecentPurchase;
  const std::string today = UtcDayKey();
  // Day keys are compared as text and so must sort by date. A stored key later than today, left
  // after the clock went back, keeps its count; an older one counts as 0 shown.
  const int shown = save_->offerPopupDayKey >= today ? save_->offerPopupsToday : 0;
  if (shown >= cadence.maxPopupsPerDay) return Blocker::DailyCap;
  if (WithinLast(save_->lastOfferPopupUtc, cadence.minMinutesBetweenPopups * 60.0)) return Blocker::TooSoon;
  // The app-open trigger ends here and depends on neither a streak event nor the daily goal, just
  // on not having been shown this session.
  if (trigger == Trigger::AppOpen)
    return appOpenOfferShown_ ? Blocker::AlreadyShownThisSession : Blocker::None;
  if (trigger != Trigger::Goal50) {
    TrackIntegrationError("unknown_offer_popup_trigger", std::string(TriggerName(trigger)));
    return Blocker::UnknownTrigger;
  }
  if (!config_->HasStreakEvent()) return Blocker::NoStreakEvent;
  if (save_->goalTriggerDayKey >= today) return Blocker::AlreadyTriggeredToday;
  if (IsDailyGoalReached()) return Blocker::GoalComplete;
  const int goal = DailyGoal();
  // A goal of zero or less gives no progress to measure, so it blocks.
  if (goal <= 0) return Blocker::BelowThreshold;
  return cadence.GetGoalProgressThreshold() * goal < save_->tokensToday ? Blocker::None
                                                                        : Blocker::BelowThreshold;
}

Blocker SeasonalEventService::GetOfferPopupBlocker(Trigger trigger) {
  EnsureInitialised();
  // Without an offer part nothing can be offered; its cadence numbers are not needed to say so.
  const Blocker b = config_->bundleOffer ? JudgeTrigger(trigger) : Blocker::NoOffer;
  // Remembers which trigger was cleared, so MarkOfferPopupShown can tell whether the check was
  // made first. A blocked answer withdraws an earlier clearance.
  if (b == Blocker::None)
    offerPopupCleared_ = trigger;
  else
    offerPopupCleared_.reset();
  return b;
}

void SeasonalEventService::MarkOfferPopupShown(Trigger trigger) {
  EnsureInitialised();
  // A missing or different clearance is reported but does not stop the count: the pop-up has been
  // shown and must still use up the daily cap and the spacing.
  if (offerPopupCleared_ != trigger)
    TrackIntegrationError("offer_popup_shown_unchecked", std::string(TriggerName(trigger)));
  offerPopupCleared_.reset();
  const std::string today = UtcDayKey();
  // The count restarts only on a later day. With a stored key ahead of today, the old key and its
  // count stay and are raised, matching how JudgeTrigger reads them.
  if (!(save_->offerPopupDayKey >= today)) {
    save_->offerPopupDayKey = today;
    save_->offerPopupsToday = 0;
  }
  save_->offerPopupsToday += 1;
  save_->lastOfferPopupUtc = UtcStamp(services_.Time->UtcNow());
  if (trigger == Trigger::AppOpen) appOpenOfferShown_ = true;
  if (trigger == Trigger::Goal50) save_->goalTriggerDayKey = today;
  Store();
}

// Refuses during the first event session. A pending offer is refreshed first, because the store
// may have learned its products during the match. A positive answer also clears the app-open
// trigger for the mark that follows.
bool SeasonalEventService::CanShowMissedOfferAfterMatch() {
  EnsureInitialised();
  if (firstEventSession_) return false;
  if (IsOfferPending()) RefreshOffer();
  return GetOfferPopupBlocker(Trigger::AppOpen) == Blocker::None;
}

void SeasonalEventService::PurchaseActiveOffer(const std::function<void(bool)>& onComplete) {
  EnsureInitialised();
  // Refreshing first means the checks below see the present phase and offer, not those from when
  // the button was drawn.
  Refresh();
  if (!purchaseInFlight_ && activeOffer_ && !save_->offerPurchased && services_.Iap) {
    // Set before the store is called, so a second tap, or a callback that arrives inside the call,
    // finds the right state. OnOfferPurchase resets it on success and failure alike.
    purchaseInFlight_ = true;
    // The purchase works on a copy, as the active offer may change or be cleared before the store
    // answers.
    const OfferDefinition offer = *activeOffer_;
    Track("seasonal_offer_purchase_started", {{"product_id", offer.discountProductId},
                                              {"offer_type", offer.offerType},
                                              {"placement", OfferPlacement}});
    services_.Iap->Purchase(offer.discountProductId, OfferPlacement,
                            [this, offer, onComplete](bool ok) { OnOfferPurchase(ok, offer, onComplete); });
    return;
  }
  const std::string reason = purchaseInFlight_       ? "in_flight"
                             : !services_.Iap        ? "no_iap_adapter"
                             : save_->offerPurchased ? "already_purchased"
                                                     : "no_offer";
  Track("seasonal_offer_purchase_failed",
        {{"product_id", activeOffer_ ? activeOffer_->discountProductId : ""}, {"reason", reason}});
  if (onComplete) onComplete(false);
}

void SeasonalEventService::OnOfferPurchase(bool success, OfferDefinition offer,
                                           const std::function<void(bool)>& onComplete) {
  purchaseInFlight_ = false;
  // A success that comes when the offer is already marked as bought gives no second set of tokens
  // and fires no event, yet the caller still hears true.
  if (success && !save_->offerPurchased) {
    save_->offerPurchased = true;
    save_->lastIapPurchaseUtc = UtcStamp(services_.Time->UtcNow());
    // The purchase is stored before tokens and handlers follow, so work done by them already sees
    // the offer as bought.
    Store();
    Track("seasonal_offer_purchased", {{"event_id", config_->eventId},
                                       {"product_id", offer.discountProductId},
                                       {"event_tokens", offer.eventTokens}});
    // Cleared before the tokens are collected, so whatever that sets off no longer finds this
    // offer active. The amount comes from the copy.
    ClearActiveOffer();
    if (offer.eventTokens > 0) CollectTokens(offer.eventTokens, BundleOfferTokenSource);
    if (OfferPurchased) OfferPurchased(offer);
  } else if (!success) {
    Track("seasonal_offer_purchase_failed",
          {{"product_id", offer.discountProductId}, {"reason", "store_failed"}});
  }
  if (onComplete) onComplete(success);
}

void SeasonalEventService::NotifyIapPurchased() { RecordIapPurchase(services_.Time->UtcNow()); }

void SeasonalEventService::RecordIapPurchase(DateTime purchaseUtc) {
  // Before the save is loaded, the latest purchase time is held in memory; an earlier one does not
  // replace it.
  if (!save_) {
    if (!pendingIapPurchaseUtc_ || *pendingIapPurchaseUtc_ < purchaseUtc)
      pendingIapPurchaseUtc_ = purchaseUtc;
    return;
  }
  auto stored = DateTime::ParseIso(save_->lastIapPurchaseUtc);
  // The stored stamp moves forward only: a purchase at the same time or earlier is ignored, so a
  // late notice cannot shorten the cooldown that JudgeTrigger measures. An empty or unreadable
  // stamp is overwritten.
  if (!save_->lastIapPurchaseUtc.empty() && stored && purchaseUtc <= *stored) return;
  save_->lastIapPurchaseUtc = UtcStamp(purchaseUtc);
  Store();
}

}  // namespace seasonal::core
