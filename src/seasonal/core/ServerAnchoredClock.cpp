/*
 * Serves UTC from the device clock until the first server time, then from an anchor plus the
 * progress of the steady counter. A pause folds the elapsed time into the anchor and a resume
 * restarts the count from there, so the paused span stays out of the reading until the server is
 * heard again. ToLocal is independent of the anchor and converts whatever moment it is given.
 */
#include "seasonal/core/ServerAnchoredClock.h"

#include <algorithm>
#include <ctime>

namespace seasonal::core {

using engine::time::DateTime;

double SeasonalDebugClock::Offset = 0;

ServerAnchoredClock::ServerAnchoredClock(std::function<DateTime()> deviceUtcNow,
                                         std::function<double()> realtimeSeconds,
                                         std::function<double(DateTime)> localOffsetAt)
    : deviceUtcNow_(std::move(deviceUtcNow)),
      realtimeSeconds_(std::move(realtimeSeconds)),
      localOffsetAt_(localOffsetAt ? std::move(localOffsetAt) : &DeviceLocalOffset) {}

DateTime ServerAnchoredClock::UtcNow() const {
  if (!hasAnchor_) return deviceUtcNow_();
  if (paused_) return anchorUtc_;
  return anchorUtc_.AddSeconds(std::max(0.0, realtimeSeconds_() - anchorRealtime_));
}

void ServerAnchoredClock::OnServerTime(DateTime serverUtc) {
  anchorUtc_ = serverUtc;
  anchorRealtime_ = realtimeSeconds_();
  hasAnchor_ = true;
}

void ServerAnchoredClock::OnPause() {
  if (!hasAnchor_ || paused_) return;
  // Read before paused_ is set, because a paused UtcNow returns the old anchor and would drop the
  // time run since. Anchored at 12:00:00 with 90 seconds counted, it freezes at 12:01:30.
  anchorUtc_ = UtcNow();
  paused_ = true;
}

void ServerAnchoredClock::OnResume() {
  if (!paused_) return;
  paused_ = false;
  anchorRealtime_ = realtimeSeconds_();
}

DateTime ServerAnchoredClock::ToLocal(DateTime utc) {
  const int64_t bucket = utc.ticks / LocalOffsetBucketTicks;
  // The initial bucket is the lowest int64, so the first call asks for the offset. After that
  // 12:07 and 12:14 share one lookup, and 12:15 asks again.
  if (bucket != localOffsetBucket_) {
    localOffset_ = localOffsetAt_(utc);
    localOffsetBucket_ = bucket;
  }
  return utc.AddSeconds(localOffset_);
}

double ServerAnchoredClock::DeviceLocalOffset(DateTime utc) {
  const std::time_t t = static_cast<std::time_t>(utc.ToUnixSeconds());
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<double>(local.tm_gmtoff);
}

}  // namespace seasonal::core
