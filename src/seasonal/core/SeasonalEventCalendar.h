#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "seasonal/core/SeasonalEventConfiguration.h"

namespace seasonal::core {

// Date logic of an event: window, phase, coming-soon window, removal and day counts. Holds no state;
// the caller passes the clock reading it means (the service its event clock). Dates carry no zone: a
// reading is compared with them as a plain date and time. Durations are seconds.
class SeasonalEventCalendar {
 public:
  using DateTime = engine::time::DateTime;

  // Exactly "yyyy-MM-dd" of a real date; midnight at its start.
  static std::optional<DateTime> TryParseDate(std::string_view value);
  struct Window {
    DateTime start, endExclusive;
  };
  // The start day up to the day after the end; none when either date is unreadable or the end lies
  // before the start. Looks at neither `enabled` nor `eventId`.
  static std::optional<Window> TryGetWindow(const SeasonalEventConfiguration* config);
  static std::optional<DateTime> TryGetIconLiveDate(const SeasonalEventConfiguration* config);
  static bool IsRemoved(const SeasonalEventConfiguration* config, DateTime now);
  static bool IsComingSoon(const SeasonalEventConfiguration* config, DateTime now);
  static double GetTimeUntilStart(const SeasonalEventConfiguration* config, DateTime now);
  // Calendar days left, today included: 1 on the last day, the event's length before it starts.
  static int GetDaysRemaining(const SeasonalEventConfiguration* config, DateTime now);
  static SeasonalEventPhase GetPhase(const SeasonalEventConfiguration* config, DateTime now);
  static int GetDurationDays(const SeasonalEventConfiguration* config);
  // 1-based day of the event, clamped to 1..duration; 0 without a window.
  static int GetEventDayIndex(const SeasonalEventConfiguration* config, DateTime now);
  static double GetTimeRemaining(const SeasonalEventConfiguration* config, DateTime now);
  // "yyyy-MM-dd"; keys of this fixed width sort as their dates.
  static std::string GetDayKey(DateTime moment);

  static DateTime DateOf(DateTime moment);
  static int64_t WholeDays(DateTime from, DateTime to);  // between the dates of two moments
};

}  // namespace seasonal::core
