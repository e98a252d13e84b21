/*
 * Pins down how the calendar turns date strings from the configuration and a given moment into a
 * phase, day counts and flags. The moment is passed in each time, so no clock is involved. Start
 * and end dates both belong to the event: it is over at midnight after the end date. Missing or
 * impossible input gives no event or a limited value instead of an error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "seasonal/core/SeasonalEventCalendar.h"

namespace seasonal::core {
namespace {

using engine::time::DateTime;
using Calendar = SeasonalEventCalendar;

SeasonalEventConfiguration Event(std::string start, std::string end) {
  SeasonalEventConfiguration c;
  c.enabled = true;
  c.eventId = "e";
  c.eventStartDate = std::move(start);
  c.eventEndDate = std::move(end);
  return c;
}

DateTime At(int y, int m, int d, int h = 0) { return DateTime::FromCivil(y, m, d, h); }

TEST(SeasonalEventCalendar, PhasesFollowTheDates) {
  auto c = Event("2027-01-10", "2027-01-12");
  c.iconLiveDate = "2027-01-08";
  struct Case {
    DateTime now;
    SeasonalEventPhase phase;
    bool removed, comingSoon;
  };
  // The last day, 12 January, is active to its end; the event has ended at 0:00 on the 13th and,
  // with no removal date set, is removed on the 14th. "Coming soon" is already on while the phase
  // is Upcoming, stays on through IconLive and goes off at the start.
  const Case cases[] = {
      {At(2027, 1, 6), SeasonalEventPhase::Upcoming, false, false},
      {At(2027, 1, 7), SeasonalEventPhase::Upcoming, false, true},
      {At(2027, 1, 9, 23), SeasonalEventPhase::IconLive, false, true},
      {At(2027, 1, 10), SeasonalEventPhase::Active, false, false},
      {At(2027, 1, 12, 23), SeasonalEventPhase::Active, false, false},
      {At(2027, 1, 13), SeasonalEventPhase::Ended, false, false},
      {At(2027, 1, 14), SeasonalEventPhase::Ended, true, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.now.ToIso());
    EXPECT_EQ(Calendar::GetPhase(&c, k.now), k.phase);
    EXPECT_EQ(Calendar::IsRemoved(&c, k.now), k.removed);
    EXPECT_EQ(Calendar::IsComingSoon(&c, k.now), k.comingSoon);
  }
}

TEST(SeasonalEventCalendar, NoEventWithoutIdEnabledOrOrderedDates) {
  auto c = Event("2027-01-10", "2027-01-09");
  EXPECT_EQ(Calendar::GetPhase(&c, At(2027, 1, 10)), SeasonalEventPhase::None);
  // The event is rebuilt before each change so that only one condition fails at a time.
  c = Event("2027-01-10", "2027-01-10");
  c.eventId.clear();
  EXPECT_EQ(Calendar::GetPhase(&c, At(2027, 1, 10)), SeasonalEventPhase::None);
  c = Event("2027-01-10", "2027-01-10");
  c.enabled = false;
  EXPECT_EQ(Calendar::GetPhase(&c, At(2027, 1, 10)), SeasonalEventPhase::None);
  EXPECT_EQ(Calendar::GetPhase(nullptr, At(2027, 1, 10)), SeasonalEventPhase::None);
}

TEST(SeasonalEventCalendar, OneDayEventAndDayCounts) {
  auto c = Event("2027-01-10", "2027-01-10");
  EXPECT_EQ(Calendar::GetDurationDays(&c), 1);
  EXPECT_EQ(Calendar::GetPhase(&c, At(2027, 1, 10, 23)), SeasonalEventPhase::Active);
  EXPECT_EQ(Calendar::GetPhase(&c, At(2027, 1, 11)), SeasonalEventPhase::Ended);
  EXPECT_EQ(Calendar::GetEventDayIndex(&c, At(2027, 1, 10, 5)), 1);

  c = Event("2027-01-10", "2027-01-14");
  EXPECT_EQ(Calendar::GetDaysRemaining(&c, At(2027, 1, 1)), 5);  // before the start: its length
  // The day in progress counts as a whole one, though only two hours, 7200 s, are left of it.
  EXPECT_EQ(Calendar::GetDaysRemaining(&c, At(2027, 1, 14, 22)), 1);
  EXPECT_EQ(Calendar::GetDaysRemaining(&c, At(2027, 1, 15)), 0);
  EXPECT_DOUBLE_EQ(Calendar::GetTimeRemaining(&c, At(2027, 1, 14, 22)), 7200);
  // The day index stays within the event: 1 before the start and 5, the last day, long after the
  // end.
  EXPECT_EQ(Calendar::GetEventDayIndex(&c, At(2027, 1, 1)), 1);
  EXPECT_EQ(Calendar::GetEventDayIndex(&c, At(2027, 2, 1)), 5);
  EXPECT_DOUBLE_EQ(Calendar::GetTimeUntilStart(&c, At(2027, 1, 9, 12)), 12 * 3600);
}

TEST(SeasonalEventCalendar, RemovalDate) {
  auto c = Event("2027-01-10", "2027-01-12");
  c.eventRemoveDate = "2027-01-05";  // before the end: raised to the end of the last day
  EXPECT_TRUE(Calendar::IsRemoved(&c, At(2027, 1, 13)));
  EXPECT_FALSE(Calendar::IsRemoved(&c, At(2027, 1, 12, 23)));
  // A month 13, a month without its zero, 30 February and plain text. An unreadable removal date
  // never removes the event here, not even three years on.
  for (const char* bad : {"2027-13-01", "2027-1-05", "2027-02-30", "soon"}) {
    c.eventRemoveDate = bad;
    EXPECT_FALSE(Calendar::IsRemoved(&c, At(2030, 1, 1))) << bad;
  }
}

TEST(SeasonalEventCalendar, DatesAreExact) {
  EXPECT_TRUE(Calendar::TryParseDate("2028-02-29"));
  EXPECT_FALSE(Calendar::TryParseDate("2027-02-29"));
  EXPECT_FALSE(Calendar::TryParseDate("2027-01-1"));
  EXPECT_FALSE(Calendar::TryParseDate(" 2027-01-10"));
  EXPECT_EQ(Calendar::GetDayKey(At(2027, 1, 9, 23)), "2027-01-09");
  // Keys are zero-padded from year to day, so comparing them as text puts them in date order.
  EXPECT_LT(Calendar::GetDayKey(At(2027, 1, 9)), Calendar::GetDayKey(At(2027, 1, 10)));
}

TEST(SeasonalEventConfiguration, Accessors) {
  SeasonalEventConfiguration c;
  c.eventTexts = {{"en", "A"}, {"fr", "B"}};
  EXPECT_EQ(c.GetEventTexts("fr")->introTitle, "B");
  // A language without texts gets the English ones; with no English either, the result is null.
  EXPECT_EQ(c.GetEventTexts("de")->introTitle, "A");
  c.eventTexts = {{"de", "C"}};
  EXPECT_EQ(c.GetEventTexts("fr"), nullptr);
  c.autoPopupDelaySeconds = 25;
  // The delay is held between 0 and 10 seconds.
  EXPECT_EQ(c.GetAutoPopupDelaySeconds(), 10);
  c.autoPopupDelaySeconds = -1;
  EXPECT_EQ(c.GetAutoPopupDelaySeconds(), 0);
  // NaN compares false with both limits, so an ordinary clamp would let it through; it has to come
  // out as 0.
  c.autoPopupDelaySeconds = std::nanf("");
  EXPECT_EQ(c.GetAutoPopupDelaySeconds(), 0);
}

}  // namespace
}  // namespace seasonal::core
