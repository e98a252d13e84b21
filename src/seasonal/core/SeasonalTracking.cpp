/*
 * Looks up funnel positions, hands over the pending pop-up source and rounds open times.
 */
#include "seasonal/core/SeasonalTracking.h"

#include <cmath>

namespace seasonal::core {

std::optional<std::string> SeasonalEventUiSource::Pending;

int SeasonalTracking::StepPosition(std::string_view stepName) {
  for (size_t i = 0; i < FunnelSteps.size(); ++i)
    if (FunnelSteps[i] == stepName) return static_cast<int>(i) + 1;
  return 0;
}

std::string SeasonalEventUiSource::Consume(std::string_view fallback) {
  auto taken = std::move(Pending);
  // A moved-from optional still holds a value, so this reset is what makes the source single-use.
  Pending.reset();
  if (!taken || taken->empty()) return std::string(fallback);
  return *taken;
}

int SecondsOpen(double seconds) {
  // The negated test also sends NaN to 0.
  if (!(seconds > 0)) return 0;
  // So 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int>(std::nearbyint(seconds));  // the default rounding mode is to nearest even
}

}  // namespace seasonal::core
