#pragma once
#include "engine/time/DateTime.h"

namespace meta::offers {

enum class CooldownType { Daily = 0, Hourly = 1, Custom = 2 };

// Whether an offer used at `last` may show again at `now` (both local times). Daily: a later date;
// hourly: a later date or a later hour of the same date; custom: `customSeconds` have passed.
bool IsCooledDown(CooldownType type, engine::time::DateTime last, engine::time::DateTime now,
                  double customSeconds);

}  // namespace meta::offers
