#pragma once
#include <string>

#include "core/controller/RoundHooks.h"
#include "engine/scene/Event.h"
#include "engine/time/DateTime.h"
#include "progression/notifications/NotificationRules.h"

namespace progression::notifications {

// Keeps exactly one local notification pending: at every start of the game scene the most useful one
// replaces the last. The first schedule of a run also reports the notification the game was opened from.
class NotificationManager : public core::controller::NotificationHooks {
 public:
  static NotificationManager& Get();

  // Raised with the notification's data when the game was opened from one.
  engine::scene::Event<std::string> OnNotificationOpened;

  void ArbitrateNotifications() override;
  void ScheduleNotification(const std::string& title, const std::string& message,
                            engine::time::DateTime fireTime, const std::string& data);
  void CancelAllNotifications();
  void InitializeIfNeeded();
  void CheckForNotificationOnLaunch();
  void HandleNotificationData(const std::string& data);
  // Notification links that reach the running game count as a click at start: held until the first
  // schedule of the run, reported at once after it. Listens until the app's links are reset.
  void ListenForLinks();

  // The quests' and league's state now, from the services of the scene.
  static NotificationInputs Gather();
  bool isInitialized() const { return initialized_; }
  // Forgets the set-up of this run (tests).
  void Reset() { initialized_ = false; }

 private:
  void OnLink(const std::string& url);
  bool initialized_ = false;
  engine::scene::Subscription links_;
  int openedCount_ = 0;  // openings reported in this run
  std::string lastOpened_;
  std::string lastScheduled_;  // the data of the last notification scheduled in this run
  engine::time::DateTime lastFireTime_;
};

}  // namespace progression::notifications
