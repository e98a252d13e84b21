#pragma once
#include <memory>
#include <optional>
#include <string>

namespace platform::notify {

struct Notification {
  std::string title, text;
  std::string data;  // the identifier handed back to the game opened from it; may be empty
};

// The device's local notifications: at most one of the game's is pending, and every Schedule replaces
// it. The link that opened the game tells which notification, if any, it came from.
class LocalNotifications {
 public:
  static constexpr const char* kLinkPrefix = "inkcart://notification/";

  virtual ~LocalNotifications() = default;
  // Shows `n` after `delaySeconds` (now when 0 or less), also when the game has closed by then.
  virtual void Schedule(const Notification& n, double delaySeconds) = 0;
  virtual void CancelAll() = 0;

  // The installed service; the desktop's until another is installed.
  static LocalNotifications& Get();
  static void Install(std::unique_ptr<LocalNotifications> service);

  // The link the game was started with. A notification link with a malformed identifier is refused.
  static void SetLaunchLink(const std::string& link);
  // The identifier a notification's link carries; empty for any other link, and, with a warning, for
  // a notification link with a malformed identifier.
  static std::string DataFromLink(const std::string& link);
  // The identifier of the notification the game was opened from; empty when it was not.
  static const std::string& LaunchData();
  static void ClearLaunchData();
  // The link that opens the game from a notification; empty for an identifier that cannot travel in one.
  static std::string LinkFor(const std::string& data);
  static bool ValidData(const std::string& data);
};

// Keeps the pending notification in memory: the virtual device of playtest and of tests.
class MemoryNotifications : public LocalNotifications {
 public:
  void Schedule(const Notification& n, double delaySeconds) override;
  void CancelAll() override { pending.reset(); }
  std::optional<Notification> pending;
  double delay = 0;  // seconds, of the pending one
  int scheduled = 0;
};

}  // namespace platform::notify
