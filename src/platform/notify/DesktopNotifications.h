#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/notify/LocalNotifications.h"

namespace platform::notify {

// The desktop's notifications: a small helper process (`inkcart-notifier`, beside the game's program)
// waits for the time and shows the notification through the desktop's notification service, so it comes
// also after the game has closed. The helper ends once the notification is gone, or as soon as the
// pending file in the data folder names another one (replaced or cancelled). Without a service the game
// logs one line and schedules nothing.
class DesktopNotifications : public LocalNotifications {
 public:
  static constexpr const char* kPendingFile = "notification-pending";
  static constexpr const char* kHelper = "inkcart-notifier";

  // The data folder holds the pending file; the game's program is what a click starts.
  DesktopNotifications() = default;
  // Asks whether a notification service answers; false with one line in its argument.
  using Probe = std::function<bool(std::string& why)>;
  DesktopNotifications(std::string dataFolder, std::string gameProgram, std::string helperProgram,
                       Probe probe = {});

  void Schedule(const Notification& n, double delaySeconds) override;
  void CancelAll() override;

  // Set by the session once the data folder is known.
  static void SetDataFolder(const std::string& folder);

 private:
  std::string Folder() const;
  bool ServiceReady();
  std::string dataFolder_, game_, helper_;
  Probe probe_;
  int serviceKnown_ = -1;  // -1 not asked yet, else 0 or 1
  int counter_ = 0;
  std::vector<int> helpers_;  // process ids not yet waited for
};

}  // namespace platform::notify
