/*
 * Works out what a returning player earned while away and keeps the claim time in the preference
 * store. Open reads that time through Decode and fills visit_, which Claim then pays out once.
 * Open stores a time just when it finds none it can use, and Claim moves it forward, so an
 * unclaimed offer keeps growing up to the cap. Open must run before Claim, because Claim looks
 * only at visit_.
 */
#include "meta/offers/OfflineEarnings.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/base/Log.h"
#include "platform/prefs/Preferences.h"

namespace meta::offers {

namespace {

using engine::time::DateTime;

constexpr uint64_t kLocalFlag = 0x8000000000000000ull;
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr uint64_t kTicksCeiling = 0x4000000000000000ull;  // a negative UTC tick count wraps below this
constexpr int64_t kTicksPerHour = 3600 * DateTime::kTicksPerSecond;

int64_t OffsetTicks(double seconds) { return static_cast<int64_t>(seconds * DateTime::kTicksPerSecond); }

}  // namespace

OfflineEarnings::OfflineEarnings(platform::prefs::Preferences& prefs, double utcOffsetSeconds,
                                 OfflineEarningsTuning tuning)
    : prefs_(&prefs), utcOffset_(utcOffsetSeconds), tuning_(tuning) {}

std::string OfflineEarnings::Encode(DateTime local, double utcOffsetSeconds) {
  int64_t utc = local.ticks - OffsetTicks(utcOffsetSeconds);
  // A time before the UTC minimum survives the round trip: -1 tick becomes 2^62 - 1, and Decode
  // takes 2^62 off again. The flag in the top bit makes the stored decimal negative.
  uint64_t bits = utc < 0 ? static_cast<uint64_t>(utc) + kTicksCeiling : static_cast<uint64_t>(utc);
  return std::to_string(static_cast<int64_t>((bits & kTicksMask) | kLocalFlag));
}

std::optional<DateTime> OfflineEarnings::Decode(const std::string& text, double utcOffsetSeconds) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const uint64_t bits = static_cast<uint64_t>(value);
  // The top two bits must be exactly 10, since only a value marked local may be shifted by the
  // offset.
  if ((bits & ~kTicksMask) != kLocalFlag) return std::nullopt;
  int64_t utc = static_cast<int64_t>(bits & kTicksMask);
  if (utc >= static_cast<int64_t>(kTicksCeiling / 2)) utc -= static_cast<int64_t>(kTicksCeiling);
  const int64_t local = utc + OffsetTicks(utcOffsetSeconds);
  if (local < DateTime::Min().ticks || local > DateTime::Max().ticks) return std::nullopt;
  return DateTime{local};
}

void OfflineEarnings::SaveLastTimeOpened(DateTime now) {
  prefs_->SetString(kLastTimeOpenedKey, Encode(now, utcOffset_));
  prefs_->Flush();
}

OfflineEarnings::Visit OfflineEarnings::Open(int earningsLevel, bool inCohort, DateTime now) {
  visit_ = {};
  DateTime last = DateTime::Min();
  if (auto text = prefs_->GetString(kLastTimeOpenedKey)) {
    if (auto decoded = Decode(*text, utcOffset_))
      last = *decoded;
    else
      engine::base::Log::Warning("Offline earnings: unreadable \"{}\", counted as no claim yet",
                                 kLastTimeOpenedKey);
  }
  // Saved before the level check, so the clock also starts for players below level 2. The local
  // variable last stays at the minimum, so a first visit can pay the full cap: 2 * 10 * 8 = 160
  // coins at level 2 with the default tuning.
  if (last == DateTime::Min()) SaveLastTimeOpened(now);
  if (earningsLevel < 2) return visit_;
  // A clock set back gives a negative span, which counts as 0 hours.
  visit_.hours = std::max<int64_t>(0, (now.ticks - last.ticks) / kTicksPerHour);
  engine::base::Log::Info("TotalHours: {}", visit_.hours);
  if (!inCohort) return visit_;
  visit_.welcome = true;
  visit_.welcomeHours = static_cast<int>(std::min<int64_t>(tuning_.maxHoursOffline, visit_.hours));
  // Strictly more than an hour: at exactly one, hours is 1 but nothing is offered. Level 3 after
  // 5.5 hours earns 3 * 10 * 5 = 150.
  if (now.ticks - last.ticks > kTicksPerHour) {
    const int64_t perHour = int64_t{earningsLevel} * tuning_.hourlyCoinsPerLevel;
    const int64_t coins = perHour * std::min<int64_t>(visit_.hours, tuning_.maxHoursOffline);
    visit_.panel = true;
    visit_.rewardCoins = static_cast<int>(std::clamp<int64_t>(coins, 0, std::numeric_limits<int>::max()));
  }
  return visit_;
}

int OfflineEarnings::Claim(bool tripled, DateTime now) {
  if (!visit_.panel) return 0;
  visit_.panel = false;
  SaveLastTimeOpened(now);
  const int64_t coins = int64_t{visit_.rewardCoins} * (tripled ? 3 : 1);
  return static_cast<int>(std::min<int64_t>(coins, std::numeric_limits<int>::max()));
}

}  // namespace meta::offers
