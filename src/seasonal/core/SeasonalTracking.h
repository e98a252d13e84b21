/*
 * Holds the fixed names used in analytics, with small helpers for the values that go with them.
 * StepPosition finds a funnel step by searching FunnelSteps, so the order of that array decides
 * the number it returns. The pop-up source works as a one-place handover: the opener writes
 * Pending first, then Consume reads and empties it, or returns the caller's fallback.
 */
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace seasonal::core {

// The package's analytics vocabulary: every event is "seasonal_" plus a snake-case name.
struct SeasonalTracking {
  // The order is the data: "board_opened" gives 3, and a step inserted before it would shift it
  // and all later ones. Names must match exactly and carry no "seasonal_" prefix. They can't be
  // derived from the event names either: "day_completed" stands beside
  // "seasonal_streak_day_completed".
  static constexpr std::array<std::string_view, 6> FunnelSteps = {
      "intro_shown", "get_in", "board_opened", "day_completed", "streak_completed", "grand_prize_claimed"};
  // The size is written by hand and must grow with the list. Too many names fail to compile, but
  // too few leave empty names at the end without an error.
  static constexpr std::array<std::string_view, 31> AllEvents = {"seasonal_event_config_received",
                                                                 "seasonal_event_phase_changed",
                                                                 "seasonal_event_progress_reset",
                                                                 "seasonal_funnel",
                                                                 "seasonal_intro_shown",
                                                                 "seasonal_intro_closed",
                                                                 "seasonal_entry_button_shown",
                                                                 "seasonal_entry_button_clicked",
                                                                 "seasonal_board_opened",
                                                                 "seasonal_board_closed",
                                                                 "seasonal_tokens_collected",
                                                                 "seasonal_streak_day_completed",
                                                                 "seasonal_streak_completed",
                                                                 "seasonal_streak_lost",
                                                                 "seasonal_not_enough_time_shown",
                                                                 "seasonal_streak_recovery_offered",
                                                                 "seasonal_streak_recovery_started",
                                                                 "seasonal_streak_recovered",
                                                                 "seasonal_streak_recovery_failed",
                                                                 "seasonal_streak_reset",
                                                                 "seasonal_grand_prize_reveal_shown",
                                                                 "seasonal_grand_prize_claimed",
                                                                 "seasonal_offer_activated",
                                                                 "seasonal_offer_skipped",
                                                                 "seasonal_offer_shown",
                                                                 "seasonal_offer_closed",
                                                                 "seasonal_offer_purchase_started",
                                                                 "seasonal_offer_purchased",
                                                                 "seasonal_offer_purchase_failed",
                                                                 "seasonal_reward_grant_skipped",
                                                                 "seasonal_integration_error"};

  // 1-based place in FunnelSteps; 0 for an unknown step.
  static int StepPosition(std::string_view stepName);
};

// Whatever opened a pop-up for a reason of its own names itself here; the pop-up's "shown" event
// takes it, once.
struct SeasonalEventUiSource {
  // One slot serves the whole program, so a second write before Consume replaces the first. A
  // value that no pop-up consumes stays and is credited to the next one that does, so set it just
  // before opening. An empty string counts as no source: Consume clears it and returns the
  // fallback.
  static std::optional<std::string> Pending;
  static std::string Consume(std::string_view fallback);
};

// Rounds a count of seconds to a whole number, halves to the even neighbour; negative gives 0.
int SecondsOpen(double seconds);

}  // namespace seasonal::core
