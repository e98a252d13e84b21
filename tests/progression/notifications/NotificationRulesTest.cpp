/*
 * Puts a table of player situations through NotificationRules::Choose and checks which one
 * notification comes back and when it fires. Every time is an offset from one fixed moment, so the
 * results don't depend on the clock. The last check passes an input with the time alone and looks
 * at the texts of the fallback reminder.
 */
#include "progression/notifications/NotificationRules.h"

#include <gtest/gtest.h>

namespace progression::notifications {
namespace {

using engine::time::DateTime;

TEST(NotificationRulesTest, TheMostUsefulNotificationIsChosen) {
  const DateTime now = DateTime::FromCivil(2026, 12, 29, 10);
  struct Case {
    const char* what;
    NotificationInputs in;
    std::string id;
    DateTime at;
  };
  // The rows sit on both sides of each limit: a league that ends in 10 hours is announced at its
  // end, one that ends in 30 hours gives way to the reminder 300 seconds from now. An overtake 3
  // hours away wins over the league's end, one an hour away doesn't.
  const Case cases[] = {
      {"quests cooling for long", {now, true, now.AddSeconds(3600)}, "quests_update", now.AddSeconds(3600)},
      {"a quest ready within the margin",
       {now, true, now.AddSeconds(180)},
       "daily_reminder",
       now.AddSeconds(300)},
      {"quests locked", {now, false, now.AddSeconds(3600)}, "daily_reminder", now.AddSeconds(300)},
      {"a rival passes in three hours",
       {now, false, {}, true, now.AddSeconds(3 * 3600), 0, now.AddSeconds(30 * 3600)},
       "league_overtake",
       now.AddSeconds(3 * 3600)},
      {"a rival passes within two hours, the league ends in ten",
       {now, false, {}, true, now.AddSeconds(3600), 0, now.AddSeconds(10 * 3600)},
       "league_finished",
       now.AddSeconds(10 * 3600)},
      {"nobody passes, the league ends in ten hours",
       {now, false, {}, true, DateTime::Max(), 1, now.AddSeconds(10 * 3600)},
       "league_finished",
       now.AddSeconds(10 * 3600)},
      {"an ended league shows at once",
       {now, false, {}, true, DateTime::Max(), 0, now.AddSeconds(-60)},
       "league_finished",
       now.AddSeconds(-60)},
      {"the league ends in thirty hours",
       {now, false, {}, true, DateTime::Max(), 0, now.AddSeconds(30 * 3600)},
       "daily_reminder",
       now.AddSeconds(300)},
      {"no league yet",
       {now, false, {}, true, DateTime::Max(), -1, now},
       "daily_reminder",
       now.AddSeconds(300)},
  };
  for (const Case& c : cases) {
    const NotificationChoice choice = NotificationRules::Choose(c.in);
    EXPECT_EQ(choice.id, c.id) << c.what;
    EXPECT_EQ(choice.fireTime, c.at) << c.what;
  }
  // Members left out of the braces take their defaults, so this is a player with no quests and no
  // league.
  const NotificationChoice reminder = NotificationRules::Choose({now});
  EXPECT_EQ(reminder.titleKey, "Notification/Title/dailyReminder");
  EXPECT_EQ(reminder.textFallback, "Don't forget to play today!");
}

}  // namespace
}  // namespace progression::notifications
