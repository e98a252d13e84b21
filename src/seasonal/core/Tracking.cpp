// The common context in front of every analytics event of the package.
#include <cmath>

#include "seasonal/core/SeasonalEventService.h"
#include "seasonal/core/SeasonalTracking.h"

namespace seasonal::core {

using Calendar = SeasonalEventCalendar;

// Does nothing without an analytics service, so callers need no check of their own. The context is
// read at the moment of the call, so an event sent after a change reports the new state:
// seasonal_streak_recovered already carries the raised recovery count.
void SeasonalEventService::Track(const std::string& eventName, const Params& parameters) const {
  if (!services_.Analytics) return;
  Params all = BuildContext();
  // The event's own values are set after the context, so for a name found in both, such as
  // event_tier in TrackConfigReceived, the event has the last word.
  for (const auto& [k, v] : parameters.items()) all.Set(k, v);
  services_.Analytics->TrackEvent(eventName, all);
}

// The set of names is the same for every event. Where the configuration or the save is still
// absent, its values are replaced by an empty string, 0 or false, so an event can be sent before
// both exist.
Params SeasonalEventService::BuildContext() const {
  const auto* c = Config();
  const auto* s = Save();
  Params p;
  p.Set("module_version", ModuleVersion);
  p.Set("event_id", c ? c->eventId : "");
  p.Set("event_theme", c ? c->themeId : "");
  p.Set("event_tier", c ? c->tier : 0);
  p.Set("phase", std::string(PhaseName(phase_)));
  p.Set("event_day", c ? Calendar::GetEventDayIndex(c, Now()) : 0);
  // Rounded up, so a part of a day counts as a whole one: 129600 seconds left give 2, and a single
  // hour gives 1.
  p.Set("days_remaining", c ? static_cast<int>(std::ceil(TimeRemaining() / 86400.0)) : 0);
  p.Set("streak_day", s ? CurrentStreakDay() : 0);
  p.Set("days_completed", s ? s->daysCompleted : 0);
  p.Set("streak_days", StreakDays());
  p.Set("tokens_today", s ? s->tokensToday : 0);
  p.Set("daily_token_goal", GetDailyGoal(CurrentStreakDay()));
  p.Set("streak_lost", s && s->streakLost);
  p.Set("recoveries_used", s ? s->recoveriesUsed : 0);
  p.Set("max_recoveries", c && c->streak ? c->streak->maxRecoveries : 0);
  p.Set("grand_prize_claimed", s && s->grandPrizeClaimed);
  p.Set("offer_position", activeOfferPosition_);
  p.Set("offer_type", ActiveOfferType());
  p.Set("active_offer_product_id", s ? s->activeOfferProductId : "");
  p.Set("offer_purchased", s && s->offerPurchased);
  return p;
}

// The position is looked up from the step's name, so callers pass only the name and cannot send a
// position that disagrees with it.
void SeasonalEventService::TrackFunnelStep(std::string_view stepName) const {
  Track("seasonal_funnel", {{"funnel_name", "seasonal_event"},
                            {"step_name", std::string(stepName)},
                            {"step_position", SeasonalTracking::StepPosition(stepName)}});
}

// Here error is a fixed code to group by and detail is the particular name involved; the chest
// view, for example, passes the animator parameter it could not find.
void SeasonalEventService::TrackIntegrationError(const std::string& error, const std::string& detail) const {
  Track("seasonal_integration_error", {{"error", error}, {"detail", detail}});
}

// Needs config_ to be set, as it is read without a check. An absent streak or offer block is
// reported as 0 and false, so these values alone do not tell it from a block that holds zeros.
void SeasonalEventService::TrackConfigReceived() {
  const auto& c = *config_;
  const auto* s = c.streak ? &*c.streak : nullptr;
  const auto* o = c.bundleOffer ? &*c.bundleOffer : nullptr;
  Track("seasonal_event_config_received", {{"enabled", c.enabled},
                                           {"config_source", hasRemoteConfig_ ? "remote" : "default"},
                                           {"event_tier", c.tier},
                                           {"event_start_date", c.eventStartDate},
                                           {"event_end_date", c.eventEndDate},
                                           {"icon_live_date", c.iconLiveDate},
                                           {"use_local_time", c.useLocalTime},
                                           {"streak_days", s ? s->streakDays : 0},
                                           {"daily_token_goal", s ? s->dailyTokenGoal : 0},
                                           {"tokens_per_objective", s ? s->tokensPerObjectives : 0},
                                           {"win_bonus_tokens", s ? s->winBonusTokens : 0},
                                           {"max_recoveries", s ? s->maxRecoveries : 0},
                                           {"recovery_by_rv", s && s->recoveryByRv},
                                           {"offer_enabled", o && o->enabled},
                                           {"offer_count", o ? static_cast<int>(o->offers.size()) : 0}});
}

}  // namespace seasonal::core
