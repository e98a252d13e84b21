/*
 * Picks the one notification to schedule by testing the cases in order of priority; the first that
 * holds wins, and the reminder catches the rest.
 */
#include "progression/notifications/NotificationRules.h"

namespace progression::notifications {

using engine::time::DateTime;

namespace {
// One name completes both localization keys, and the initializer follows the field order of
// NotificationChoice.
NotificationChoice Make(const std::string& id, const char* name, const char* title, const char* text,
                        DateTime at) {
  return {id,    std::string("Notification/Title/") + name,
          title, std::string("Notification/Message/") + name,
          text,  at};
}
}  // namespace

NotificationChoice NotificationRules::Choose(const NotificationInputs& in) {
  // At 12:00 a cooldown ending at 12:04 is passed over, while one ending at 12:06 is chosen.
  if (in.questsUnlocked && in.questCooldownEnd > in.now.AddSeconds(kQuestMarginSeconds))
    return Make("quests_update", "questsUpdate", "New quests!", "Check out the new quests!",
                in.questCooldownEnd);
  // The maximum means no overtake, yet it would pass the margin test, so it is excluded by name.
  if (in.leaguesUnlocked && in.overtake > in.now.AddSeconds(kOvertakeMarginSeconds) &&
      in.overtake != DateTime::Max())
    return Make("league_overtake", "leagueOvertake", "League position lost!",
                "Someone overtook you in the League!", in.overtake);
  // A league that has already ended gets a time in the past: the notification shows at once.
  if (in.leaguesUnlocked && in.leagueIndex >= 0 && in.leagueEnd < in.now.AddSeconds(kLeagueEndWithinSeconds))
    return Make("league_finished", "leagueFinished", "League finished", "Come and see results!",
                in.leagueEnd);
  return Make("daily_reminder", "dailyReminder", "Daily Reminder", "Don't forget to play today!",
              in.now.AddSeconds(kReminderSeconds));
}

}  // namespace progression::notifications
