#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::time {

// A calendar instant: 100 ns ticks since 0001-01-01T00:00:00 (proleptic Gregorian, no leap seconds).
// Years 1 to 9999 take part in arithmetic; results are clamped to that range.
struct DateTime {
  int64_t ticks = 0;

  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  static DateTime Min() { return {0}; }
  static DateTime Max();  // 9999-12-31T23:59:59.9999999

  static DateTime FromUnixSeconds(double seconds);
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
  double ToUnixSeconds() const;

  // Round-trip ISO 8601, "2026-12-29T05:56:38.0000000" (no zone: local time is the caller's).
  std::string ToIso() const;
  // Accepts "YYYY-MM-DD", "YYYY-MM-DDTHH:MM[:SS[.fffffff]]" with an optional "Z" or "+HH:MM" (ignored).
  static std::optional<DateTime> ParseIso(std::string_view text);

  DateTime AddSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
  }
  int Year() const;
  int DayOfYear() const;

  auto operator<=>(const DateTime&) const = default;
};

// The one wall clock. Real by default; playtest and tests set it and move it on.
class Clock {
 public:
  static DateTime Now();
  static DateTime UtcNow();
  static void SetVirtual(DateTime now);  // from then on Now() is virtual and moves only by Advance
  static void Advance(double seconds);
  static bool IsVirtual();
  static void UseReal();
  // Seconds since an unspecified start, monotonic; the real clock, or the virtual one when set.
  static double Monotonic();
  // As Monotonic, but it also counts the time the machine slept: for a clock anchored to a server's,
  // which must not fall behind overnight.
  static double MonotonicThroughSleep();
};

}  // namespace engine::time
