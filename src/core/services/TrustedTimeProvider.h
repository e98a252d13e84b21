#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Routine.h"
#include "engine/time/DateTime.h"

namespace core::services {

// Reads the time from the web, not from the device. Stateless; each read is a timed routine that ends
// in exactly one of its two callbacks. A time-out of 0 seconds waits as long as the request takes.
class TrustedTimeProvider {
 public:
  // HEAD request; the response's "date" header, in UTC.
  engine::scene::Routine GetTimeFromUrl(std::string url,
                                        std::function<void(engine::time::DateTime)> onSuccess,
                                        std::function<void(const std::string&)> onError,
                                        double timeoutSeconds = 0);
  // GET request; a JSON body with a whole "epoch_seconds" of 1 or more (Unix seconds).
  engine::scene::Routine GetOrvaneTime(std::string url, std::function<void(int64_t)> onSuccess,
                                       std::function<void(const std::string&)> onError,
                                       double timeoutSeconds = 0);

  // "Tue, 29 Dec 2026 06:35:42 GMT" (a numeric zone "+0100" is honoured, none means UTC) or ISO 8601.
  static std::optional<engine::time::DateTime> ParseHttpDate(std::string_view text);
};

}  // namespace core::services
