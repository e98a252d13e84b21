/*
 * Gives callers bounded numbers from raw configuration values, the phase names as text, and the
 * event texts for a language.
 */
#include "seasonal/core/SeasonalEventConfiguration.h"

#include <algorithm>
#include <cmath>

namespace seasonal::core {

float BundleOfferConfiguration::GetGoalProgressThreshold() const {
  // NaN compares false with both bounds, so std::clamp would not bring it into range.
  if (std::isnan(goalProgressThreshold)) return 0;
  return std::clamp(goalProgressThreshold, 0.0f, 1.0f);
}

std::string_view PhaseName(SeasonalEventPhase phase) {
  switch (phase) {
    case SeasonalEventPhase::Upcoming: return "Upcoming";
    case SeasonalEventPhase::IconLive: return "IconLive";
    case SeasonalEventPhase::Active: return "Active";
    case SeasonalEventPhase::Ended: return "Ended";
    default: return "None";
  }
}

float SeasonalEventConfiguration::GetAutoPopupDelaySeconds() const {
  if (std::isnan(autoPopupDelaySeconds) || autoPopupDelaySeconds < 0) return 0;
  return std::min(autoPopupDelaySeconds, MaxAutoPopupDelaySeconds);
}

const EventTexts* SeasonalEventConfiguration::GetEventTexts(std::string_view lang) const {
  const EventTexts* english = nullptr;
  for (const auto& t : eventTexts) {
    // An exact match ends the search at its first entry; the pointer stays valid only while
    // eventTexts is unchanged.
    if (t.lang == lang) return &t;
    if (t.lang == "en") english = &t;
  }
  return english;
}

}  // namespace seasonal::core
