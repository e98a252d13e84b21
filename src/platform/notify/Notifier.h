#pragma once
#include <string>
#include <vector>

#include "platform/notify/LocalNotifications.h"

namespace platform::notify {

// The helper process's work: wait, show the one pending notification, and on a click start the game
// with the notification's link. It ends early once the pending file no longer holds its token.
struct NotifierRequest {
  std::string pendingFile;  // holds the token of the notification that is wanted
  std::string token;
  double delaySeconds = 0;
  Notification notification;
  std::string game;  // the program a click starts
  std::vector<std::string> gameArgs;

  // The helper's command line after the program's name; the reverse of Parse.
  std::vector<std::string> ToArgs() const;
  // False, with one line in `error`, for a malformed command line.
  static bool Parse(const std::vector<std::string>& args, NotifierRequest& out, std::string& error);
};

class Notifier {
 public:
  // 0 when shown or replaced, 1 when it could not be shown.
  static int Run(const NotifierRequest& request);
  // The token in the pending file; empty when there is none.
  static std::string PendingToken(const std::string& pendingFile);
  // Starts a program in a session of its own, so that it outlives its parent. The child's id, or -1.
  static int Spawn(const std::string& program, const std::vector<std::string>& args);
};

}  // namespace platform::notify
