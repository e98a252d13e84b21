#pragma once
#include <functional>
#include <string>

#include "platform/notify/LocalNotifications.h"

namespace platform::notify {

// The desktop's notification service on the session bus, through libnotify when the build has it.
class NotifyService {
 public:
  // False, with one line in `why`, when no service answers (or the build has no libnotify).
  static bool Available(std::string& why);
  // Shows `n` and waits until it is closed, clicked (`onClick` runs first) or no longer wanted; the wish
  // is asked every quarter second. False, with `error`, when it could not be shown.
  static bool ShowAndWait(const Notification& n, const std::function<bool()>& stillWanted,
                          const std::function<void()>& onClick, std::string& error);
};

}  // namespace platform::notify
