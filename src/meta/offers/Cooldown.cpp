/*
 * Turns ticks into whole days and clock hours by integer division, so the daily and hourly
 * cooldowns end on a boundary, not after a full day or hour.
 */
#include "meta/offers/Cooldown.h"

namespace meta::offers {

namespace {

using engine::time::DateTime;

constexpr int64_t kTicksPerHour = 3600 * DateTime::kTicksPerSecond;

int64_t Day(DateTime t) { return t.ticks / DateTime::kTicksPerDay; }
int64_t HourOfDay(DateTime t) { return (t.ticks % DateTime::kTicksPerDay) / kTicksPerHour; }

}  // namespace

bool IsCooledDown(CooldownType type, DateTime last, DateTime now, double customSeconds) {
  switch (type) {
    case CooldownType::Daily: return Day(now) > Day(last);
    case CooldownType::Hourly:
      // Used at 10:59, an offer is ready at 11:00.
      return Day(now) > Day(last) || (Day(now) == Day(last) && HourOfDay(last) < HourOfDay(now));
    case CooldownType::Custom: return now.SecondsSince(last) >= customSeconds;
  }
  return true;
}

}  // namespace meta::offers
