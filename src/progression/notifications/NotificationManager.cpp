/*
 * Gathers the state of quests and league, lets NotificationRules pick one notification, cancels
 * what is pending and schedules the pick. Scheduling also triggers the set-up of the run, which
 * reports the notification the game was launched from. Links that arrive while the game runs join
 * the same path: they are stored as launch data and read back by the launch check. The flag
 * initialized_ decides whether such a link is reported at once or waits for the first schedule.
 */
#include "progression/notifications/NotificationManager.h"

#include <exception>
#include <vector>

#include "core/services/AnalyticsController.h"
#include "engine/base/Log.h"
#include "engine/base/Watch.h"
#include "engine/ui/Localization.h"
#include "platform/links/DeepLinks.h"
#include "platform/notify/LocalNotifications.h"
#include "progression/leagues/League.h"
#include "progression/leagues/LeagueManager.h"
#include "progression/quests/QuestService.h"

namespace progression::notifications {

using engine::base::Log;
using engine::time::DateTime;
using platform::notify::LocalNotifications;

namespace {
// Asks Has first, so a key absent from the localization yields the built-in text.
std::string Translated(const std::string& key, const std::string& fallback) {
  auto& texts = engine::ui::Localization::Get();
  return texts.Has(key) ? texts.Text(key) : fallback;
}
}  // namespace

NotificationManager& NotificationManager::Get() {
  static NotificationManager manager;
  // Read-outs for test tools, once per run; kept to the end of the process.
  static auto& watches = *new std::vector<engine::base::Watch::Handle>;
  // The handles are stored in the static vector, so later calls find it filled and register
  // nothing twice.
  if (watches.empty()) {
    watches.push_back(
        engine::base::Watch::Number("notifications.opened", [] { return manager.openedCount_; }));
    watches.push_back(engine::base::Watch::Text("notifications.last", [] { return manager.lastOpened_; }));
    // The pending notification's id and the hours until it fires, from now.
    watches.push_back(
        engine::base::Watch::Text("notifications.scheduled", [] { return manager.lastScheduled_; }));
    // A fire time 7200 seconds ahead reads as 2; once the time has passed the value turns
    // negative.
    watches.push_back(engine::base::Watch::Number("notifications.inHours", [] {
      return manager.lastFireTime_.SecondsSince(engine::time::Clock::Now()) / 3600;
    }));
  }
  return manager;
}

// A service that is absent or not ready leaves its defaults in place: the unlocked flags stay
// false and the overtake stays at the maximum, so Choose passes over that source.
NotificationInputs NotificationManager::Gather() {
  NotificationInputs in{.now = engine::time::Clock::Now()};
  if (auto* quests = quests::QuestService::inst.Get(); quests && quests->Ready()) {
    in.questsUnlocked = quests->Unlocked();
    in.questCooldownEnd = quests->manager().LatestCooldownTime(in.now);
  }
  if (auto* leagues = leagues::LeagueManager::inst.Get(); leagues && leagues->league()) {
    in.leaguesUnlocked = leagues->Unlocked();
    in.overtake = leagues->EstimatePlayerOvertakeTime();
    in.leagueIndex = leagues->league()->CurrLeagueIndex();
    in.leagueEnd = in.now.AddSeconds(leagues->league()->RemainingSeconds(in.now));
  }
  return in;
}

void NotificationManager::ArbitrateNotifications() {
  const NotificationInputs in = Gather();
  Log::Warning("Notifications| questCooldownTime : {}", in.questCooldownEnd.ToIso());
  Log::Warning("Notifications| leagueOvertakeTime : {}", in.overtake.ToIso());
  Log::Warning("Notifications| currLeague({}) endTime : {}", in.leagueIndex, in.leagueEnd.ToIso());
  Log::Warning("Notifications| dailyReminder : {}",
               in.now.AddSeconds(NotificationRules::kReminderSeconds).ToIso());
  // Choose returns a notification for any input, so something is scheduled each time. The
  // cancelling has to come before the scheduling, or it would remove the new one as well.
  const NotificationChoice choice = NotificationRules::Choose(in);
  CancelAllNotifications();
  ScheduleNotification(Translated(choice.titleKey, choice.titleFallback),
                       Translated(choice.textKey, choice.textFallback), choice.fireTime, choice.id);
}

void NotificationManager::ScheduleNotification(const std::string& title, const std::string& message,
                                               DateTime fireTime, const std::string& data) {
  // Comes first so that a launch from an earlier notification is reported before the new one is
  // recorded.
  InitializeIfNeeded();
  // Zero or negative when the fire time has been reached, as with a league that has already ended.
  const double delay = fireTime.SecondsSince(engine::time::Clock::Now());
  LocalNotifications::Get().Schedule({title, message, data}, delay);
  lastScheduled_ = data;
  lastFireTime_ = fireTime;
  Log::Warning("Notifications| Scheduled: {} - {} - {}", title, message, fireTime.ToIso());
}

void NotificationManager::CancelAllNotifications() { LocalNotifications::Get().CancelAll(); }

void NotificationManager::InitializeIfNeeded() {
  if (initialized_) return;
  // The desktop needs no channel and no permission: a notification service shows or drops what it gets.
  CheckForNotificationOnLaunch();
  // Set only after the launch check. If a handler raised by that check schedules a notification
  // itself, it enters here again, but the launch data has been cleared by then.
  initialized_ = true;
}

void NotificationManager::CheckForNotificationOnLaunch() {
  const std::string data = LocalNotifications::LaunchData();
  if (data.empty()) return;
  LocalNotifications::ClearLaunchData();  // reported once
  HandleNotificationData(data);
}

void NotificationManager::ListenForLinks() {
  // The callback holds a plain pointer to this manager, so the manager has to outlive the
  // subscription kept in links_.
  links_ =
      platform::links::DeepLinks::Get().activated.Subscribe([this](const std::string& url) { OnLink(url); });
}

void NotificationManager::OnLink(const std::string& url) {
  // Links that carry no notification data are left alone, so they don't touch the stored launch
  // link.
  if (LocalNotifications::DataFromLink(url).empty()) return;
  LocalNotifications::SetLaunchLink(url);
  if (initialized_) CheckForNotificationOnLaunch();
}

void NotificationManager::HandleNotificationData(const std::string& data) {
  if (data.empty()) return;
  try {
    // Count and text are updated before the handlers run, so an opening is still counted when a
    // handler throws. An exception from a handler also skips the analytics call; it is logged and
    // goes no further.
    ++openedCount_;
    lastOpened_ = data;
    OnNotificationOpened.Raise(data);
    Log::Warning("Handling notification data: {}", data);
    core::services::AnalyticsController::Instance().NotificationOpened(data);
  } catch (const std::exception& e) {
    Log::Error("Error handling notification data: {}", e.what());
  }
}

}  // namespace progression::notifications
