#pragma once
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/time/DateTime.h"

namespace seasonal::core {

// A UTC time that, once a server time is known, advances only with a steady counter from that anchor,
// so a device clock set forward or back moves nothing. Converts to local time with an offset cached per
// quarter hour of UTC. Main thread only; the functions are called synchronously.
class ServerAnchoredClock {
 public:
  using DateTime = engine::time::DateTime;
  static constexpr int64_t LocalOffsetBucketTicks = 9'000'000'000;  // 15 minutes

  // realtimeSeconds: a steady counter that the user cannot set back. localOffsetAt gives the zone's
  // offset from UTC in seconds at a UTC moment; none: the device's zone rules.
  ServerAnchoredClock(std::function<DateTime()> deviceUtcNow, std::function<double()> realtimeSeconds,
                      std::function<double(DateTime)> localOffsetAt = {});

  bool HasServerTime() const { return hasAnchor_; }
  DateTime UtcNow() const;
  void OnServerTime(DateTime serverUtc);  // anchors again; does not end a pause
  void OnPause();                         // freezes at the current reading
  void OnResume();                        // runs on from the frozen reading, without the paused time
  DateTime ToLocal(DateTime utc);

  // The device's zone offset in seconds at a UTC moment.
  static double DeviceLocalOffset(DateTime utc);

 private:
  std::function<DateTime()> deviceUtcNow_;
  std::function<double()> realtimeSeconds_;
  std::function<double(DateTime)> localOffsetAt_;
  bool hasAnchor_ = false;
  bool paused_ = false;
  DateTime anchorUtc_;
  double anchorRealtime_ = 0;
  int64_t localOffsetBucket_ = std::numeric_limits<int64_t>::min();
  double localOffset_ = 0;
};

// A tester's shift of the event clock, in seconds; zero at start and never saved.
struct SeasonalDebugClock {
  static double Offset;
};

}  // namespace seasonal::core
