/*
 * Converts between Unix seconds and the engine's DateTime.
 */
#include "core/services/TimeUtils.h"

#include <cmath>

namespace core::services {

std::optional<engine::time::DateTime> TimeUtils::TimeStampToDateTime(int32_t unixTimeStamp) {
  if (unixTimeStamp < 0) return std::nullopt;
  return engine::time::DateTime::FromUnixSeconds(unixTimeStamp);
}

int32_t TimeUtils::NowAsTimeStamp() {
  // floor rounds down before 1970 too, where the cast alone would turn -0.5 into 0 instead of -1.
  return static_cast<int32_t>(std::floor(engine::time::Clock::UtcNow().ToUnixSeconds()));
}

}  // namespace core::services
