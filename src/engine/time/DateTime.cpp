/*
 * Converts between ticks counted from 0001-01-01, Unix seconds, civil dates and ISO text, and
 * supplies wall and monotonic clocks. Dates pass through a day count relative to 1970, shifted by
 * kUnixEpochDays to reach the tick origin. SetVirtual switches Clock to stored values, which
 * Advance moves by hand, until UseReal.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine::time {
namespace {

constexpr int64_t kUnixEpochDays = 719162;  // days from 0001-01-01 to 1970-01-01

// Days since 1970-01-01 of a civil date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // The year is taken to start in March, so January and February belong to the previous one and a
  // leap day comes last.
  y -= m <= 2;
  // Rounds down for negative years too: -1 gives era -1, where plain division would give 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080 - 719468
  // = 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
  int64_t year;
  unsigned month, day;
};

Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing: the era's last day, 146096, becomes 145999, which
  // gives year 399 and not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

int64_t Clamp(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::Max().ticks); }

bool g_virtual = false;
DateTime g_virtualNow;
double g_virtualMonotonic = 0;

}  // namespace

DateTime DateTime::Max() {
  // The last tick before the year 10000.
  return {DaysFromCivil(10000, 1, 1) * kTicksPerDay + kUnixEpochDays * kTicksPerDay - 1};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  const double ticks = seconds * kTicksPerSecond + static_cast<double>(kUnixEpochDays) * kTicksPerDay;
  // Compared as doubles before the cast, since a value outside int64_t cannot be rounded to it.
  if (ticks <= 0) return Min();
  if (ticks >= static_cast<double>(Max().ticks)) return Max();
  return {static_cast<int64_t>(std::llround(ticks))};
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, double second) {
  const int64_t days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDays;
  // Parts are simply added, so excess carries over: 31 April becomes 1 May and second 60 the next
  // minute.
  const int64_t ticks = days * kTicksPerDay + (hour * 3600LL + minute * 60LL) * kTicksPerSecond +
                        static_cast<int64_t>(std::llround(second * kTicksPerSecond));
  return {Clamp(ticks)};
}

double DateTime::ToUnixSeconds() const {
  // Subtracts as integers first, because a double cannot hold every full tick count exactly.
  return static_cast<double>(ticks - kUnixEpochDays * kTicksPerDay) / kTicksPerSecond;
}

std::string DateTime::ToIso() const {
  const int64_t days = ticks / kTicksPerDay;
  int64_t rest = ticks % kTicksPerDay;
  const Civil c = CivilFromDays(days - kUnixEpochDays);
  const int64_t hour = rest / (3600 * kTicksPerSecond);
  rest %= 3600 * kTicksPerSecond;
  const int64_t minute = rest / (60 * kTicksPerSecond);
  rest %= 60 * kTicksPerSecond;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%07lld",
                static_cast<long long>(c.year), c.month, c.day, static_cast<long long>(hour),
                static_cast<long long>(minute), static_cast<long long>(rest / kTicksPerSecond),
                static_cast<long long>(rest % kTicksPerSecond));
  return buf;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, n = 0;
  double s = 0;
  const std::string str(text.substr(0, 40));
  // n must be 10, which rejects unpadded dates: 2024-1-05 also yields three numbers but stops at
  // 9.
  if (std::sscanf(str.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &n) != 3 || n != 10) return std::nullopt;
  if (str.size() > 10) {
    if (str[10] != 'T' && str[10] != ' ') return std::nullopt;
    int m = 0;
    if (std::sscanf(str.c_str() + 11, "%2d:%2d%n", &h, &mi, &m) != 2) return std::nullopt;
    // pos follows the text read so far: in 2024-01-05T07:30:15.5Z it is 16 after the minutes and
    // 21 after the seconds, leaving Z as the zone.
    size_t pos = 11 + static_cast<size_t>(m);
    if (pos < str.size() && str[pos] == ':') {
      int k = 0;
      if (std::sscanf(str.c_str() + pos + 1, "%lf%n", &s, &k) != 1) return std::nullopt;
      pos += 1 + static_cast<size_t>(k);
    }
    const std::string zone = str.substr(pos);
    if (!zone.empty() && zone != "Z" && !(zone.size() == 6 && (zone[0] == '+' || zone[0] == '-')))
      return std::nullopt;
  }
  if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s < 0 || s >= 61)
    return std::nullopt;
  return FromCivil(y, mo, d, h, mi, s);
}

DateTime DateTime::AddSeconds(double seconds) const {
  const double t = static_cast<double>(ticks) + seconds * kTicksPerSecond;
  if (t <= 0) return Min();
  if (t >= static_cast<double>(Max().ticks)) return Max();
  return {static_cast<int64_t>(std::llround(t))};
}

int DateTime::Year() const {
  return static_cast<int>(CivilFromDays(ticks / kTicksPerDay - kUnixEpochDays).year);
}

int DateTime::DayOfYear() const {
  const int64_t days = ticks / kTicksPerDay;
  return static_cast<int>(days - (DaysFromCivil(Year(), 1, 1) + kUnixEpochDays)) + 1;
}

DateTime Clock::Now() {
  if (g_virtual) return g_virtualNow;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixSeconds(std::chrono::duration<double>(now).count());
}

// The real clock is already UTC, because system_clock counts Unix time.
DateTime Clock::UtcNow() { return Now(); }

// Leaves the virtual monotonic time alone, so jumping to another date does not move it.
void Clock::SetVirtual(DateTime now) {
  g_virtual = true;
  g_virtualNow = now;
}

void Clock::Advance(double seconds) {
  g_virtualNow = g_virtualNow.AddSeconds(seconds);
  g_virtualMonotonic += seconds;
}

bool Clock::IsVirtual() { return g_virtual; }
void Clock::UseReal() { g_virtual = false; }

double Clock::Monotonic() {
  if (g_virtual) return g_virtualMonotonic;
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Clock::MonotonicThroughSleep() {
  if (g_virtual) return g_virtualMonotonic;
#ifdef CLOCK_BOOTTIME
  // CLOCK_BOOTTIME also counts time the machine is suspended; where it is not defined, or if the
  // call fails, the ordinary monotonic clock stands in.
  timespec now{};
  if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
#endif
  return Monotonic();
}

}  // namespace engine::time
