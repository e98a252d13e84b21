/*
 * Turns the configured date texts into a half-open window [start, endExclusive) and answers
 * questions about it by comparing ticks. TryGetWindow is the base: without a window the phase is
 * None, the flags are false, and counts and durations are 0. Day counts go through WholeDays,
 * which compares calendar dates, while the remaining times are exact seconds.
 */
#include "seasonal/core/SeasonalEventCalendar.h"

#include <algorithm>
#include <cctype>

namespace seasonal::core {

using engine::time::DateTime;
using Calendar = SeasonalEventCalendar;

namespace {
constexpr int64_t kDay = DateTime::kTicksPerDay;

// Keeps signs and spaces away from std::stoi, which would accept them. The unsigned char matters
// because isdigit is undefined for negative values.
bool Digits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The month must be 1 to 12, as it indexes the table. 2000 is a leap year, 1900 is not.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

DateTime PlusDays(DateTime t, int64_t days) { return DateTime{t.ticks + days * kDay}; }
}  // namespace

std::optional<DateTime> Calendar::TryParseDate(std::string_view v) {
  if (v.size() != 10 || v[4] != '-' || v[7] != '-') return std::nullopt;
  if (!Digits(v.substr(0, 4)) || !Digits(v.substr(5, 2)) || !Digits(v.substr(8, 2))) return std::nullopt;
  const int year = std::stoi(std::string(v.substr(0, 4)));
  const int month = std::stoi(std::string(v.substr(5, 2)));
  const int day = std::stoi(std::string(v.substr(8, 2)));
  // The month is tested before DaysInMonth uses it as an index.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  return DateTime::FromCivil(year, month, day);
}

std::optional<Calendar::Window> Calendar::TryGetWindow(const SeasonalEventConfiguration* config) {
  if (!config) return std::nullopt;
  auto start = TryParseDate(config->eventStartDate);
  auto end = TryParseDate(config->eventEndDate);
  if (!start || !end) return std::nullopt;
  // An event from the 20th to the 26th ends at midnight at the start of the 27th. Equal start and
  // end dates give a one-day event.
  const DateTime endExclusive = PlusDays(*end, 1);
  if (endExclusive <= *start) return std::nullopt;
  return Window{*start, endExclusive};
}

std::optional<DateTime> Calendar::TryGetIconLiveDate(const SeasonalEventConfiguration* config) {
  auto window = TryGetWindow(config);
  if (!window) return std::nullopt;
  if (auto live = TryParseDate(config->iconLiveDate)) return live;
  return window->start;
}

bool Calendar::IsRemoved(const SeasonalEventConfiguration* config, DateTime now) {
  auto window = TryGetWindow(config);
  if (!window) return false;
  // With no removal date, an event whose last day is the 26th has endExclusive on the 27th and is
  // removed on the 28th, so it stays visible as ended for one full day.
  DateTime removal = PlusDays(window->endExclusive, 1);
  if (!config->eventRemoveDate.empty()) {
    auto parsed = TryParseDate(config->eventRemoveDate);
    if (!parsed) return false;  // unreadable: never removed
    // A removal date inside the event is moved back to the event's end.
    removal = std::max(*parsed, window->endExclusive);
  }
  return now >= removal;
}

bool Calendar::IsComingSoon(const SeasonalEventConfiguration* config, DateTime now) {
  if (!config || !config->enabled || config->eventId.empty() || config->comingSoonLeadDays <= 0) return false;
  auto window = TryGetWindow(config);
  if (!window) return false;
  // A lead of 3 days before a start on the 20th opens at midnight on the 17th.
  return now >= PlusDays(window->start, -config->comingSoonLeadDays) && now < window->start;
}

double Calendar::GetTimeUntilStart(const SeasonalEventConfiguration* config, DateTime now) {
  auto window = TryGetWindow(config);
  if (!window) return 0;
  return std::max(0.0, window->start.SecondsSince(now));
}

int Calendar::GetDaysRemaining(const SeasonalEventConfiguration* config, DateTime now) {
  auto window = TryGetWindow(config);
  if (!window) return 0;
  const DateTime from = std::max(DateOf(now), window->start);
  return static_cast<int>(std::max<int64_t>(0, WholeDays(from, window->endExclusive)));
}

SeasonalEventPhase Calendar::GetPhase(const SeasonalEventConfiguration* config, DateTime now) {
  if (!config || !config->enabled || config->eventId.empty()) return SeasonalEventPhase::None;
  auto window = TryGetWindow(config);
  if (!window) return SeasonalEventPhase::None;
  // Tested from the latest phase back, so an icon date after the start cannot delay Active.
  if (now >= window->endExclusive) return SeasonalEventPhase::Ended;
  if (now >= window->start) return SeasonalEventPhase::Active;
  // The window exists here, so the icon date has a value too.
  if (now >= *TryGetIconLiveDate(config)) return SeasonalEventPhase::IconLive;
  return SeasonalEventPhase::Upcoming;
}

int Calendar::GetDurationDays(const SeasonalEventConfiguration* config) {
  auto window = TryGetWindow(config);
  return window ? static_cast<int>(WholeDays(window->start, window->endExclusive)) : 0;
}

int Calendar::GetEventDayIndex(const SeasonalEventConfiguration* config, DateTime now) {
  auto window = TryGetWindow(config);
  if (!window) return 0;
  // The start date itself is day 1, two dates later is day 3. A window is at least one day long,
  // which keeps the clamp's bounds in order.
  const int64_t day = WholeDays(window->start, now) + 1;
  return static_cast<int>(std::clamp<int64_t>(day, 1, GetDurationDays(config)));
}

double Calendar::GetTimeRemaining(const SeasonalEventConfiguration* config, DateTime now) {
  auto window = TryGetWindow(config);
  if (!window) return 0;
  return std::max(0.0, window->endExclusive.SecondsSince(now));
}

std::string Calendar::GetDayKey(DateTime moment) { return moment.ToIso().substr(0, 10); }

DateTime Calendar::DateOf(DateTime moment) { return DateTime{moment.ticks - moment.ticks % kDay}; }

// 23:59 to 00:01 on the next date counts as 1 day, though two minutes passed.
int64_t Calendar::WholeDays(DateTime from, DateTime to) {
  return (DateOf(to).ticks - DateOf(from).ticks) / kDay;
}

}  // namespace seasonal::core
