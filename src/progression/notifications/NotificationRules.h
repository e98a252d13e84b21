#pragma once
#include <string>

#include "engine/time/DateTime.h"

namespace progression::notifications {

// What the choice of the one pending notification looks at, all in local time.
struct NotificationInputs {
  engine::time::DateTime now;
  bool questsUnlocked = false;
  engine::time::DateTime questCooldownEnd;  // the latest running cooldown; minimum when none
  bool leaguesUnlocked = false;
  engine::time::DateTime overtake = engine::time::DateTime::Max();  // maximum: nobody passes the player
  int leagueIndex = -1;
  engine::time::DateTime leagueEnd;
};

struct NotificationChoice {
  std::string id, titleKey, titleFallback, textKey, textFallback;
  engine::time::DateTime fireTime;
};

// The most useful of the four notifications: new quests, a rival about to pass, the league's end, else a
// plain reminder in five minutes.
class NotificationRules {
 public:
  static constexpr double kQuestMarginSeconds = 5 * 60;
  static constexpr double kOvertakeMarginSeconds = 2 * 3600;
  static constexpr double kLeagueEndWithinSeconds = 24 * 3600;
  static constexpr double kReminderSeconds = 300;

  static NotificationChoice Choose(const NotificationInputs& in);
};

}  // namespace progression::notifications
