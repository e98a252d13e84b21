#pragma once
#include <cstdint>
#include <optional>

#include "engine/time/DateTime.h"

namespace core::services {

class TimeUtils {
 public:
  // The UTC instant that many seconds after 1970-01-01 00:00 UTC; none for a negative count.
  static std::optional<engine::time::DateTime> TimeStampToDateTime(int32_t unixTimeStamp);
  // Whole seconds since 1970-01-01 00:00 UTC, from the engine clock.
  static int32_t NowAsTimeStamp();
};

}  // namespace core::services
