/*
 * Holds the process's one notification service and turns notification identifiers into links and
 * back. Get creates the desktop service on first use unless Install came before it. LinkFor and
 * DataFromLink share the prefix and the check in ValidData, so whatever one builds the other
 * accepts. The launch identifier is kept apart from the service, so installing another service
 * does not lose it.
 */
#include "platform/notify/LocalNotifications.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "platform/notify/DesktopNotifications.h"

namespace platform::notify {

namespace {
std::unique_ptr<LocalNotifications>& Installed() {
  static std::unique_ptr<LocalNotifications> service;
  return service;
}
std::string& Launch() {
  static std::string data;
  return data;
}
}  // namespace

LocalNotifications& LocalNotifications::Get() {
  auto& service = Installed();
  if (!service) service = std::make_unique<DesktopNotifications>();
  return *service;
}

void LocalNotifications::Install(std::unique_ptr<LocalNotifications> service) {
  // The previous service is destroyed here, so a reference taken from Get before this must not be
  // used afterwards.
  Installed() = std::move(service);
}

bool LocalNotifications::ValidData(const std::string& data) {
  // One to 64 ASCII letters, digits, '_' or '-': none of them needs escaping in a link, so
  // "daily_1" travels as it is.
  return !data.empty() && data.size() <= 64 && std::all_of(data.begin(), data.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

std::string LocalNotifications::LinkFor(const std::string& data) {
  return ValidData(data) ? kLinkPrefix + data : std::string();
}

std::string LocalNotifications::DataFromLink(const std::string& link) {
  const std::string prefix = kLinkPrefix;
  // Another kind of link is no mistake and gives an empty result without a warning.
  if (link.rfind(prefix, 0) != 0) return {};
  std::string data = link.substr(prefix.size());
  if (ValidData(data)) return data;
  // The logged text is cut at 120 characters, since the link's length is not bounded here.
  engine::base::Log::Warning("Notifications: ignored the link '{}': not a notification's identifier",
                             link.substr(0, 120));
  return {};
}

void LocalNotifications::SetLaunchLink(const std::string& link) {
  // A link without a valid identifier leaves an earlier launch identifier in place; only
  // ClearLaunchData empties it.
  if (std::string data = DataFromLink(link); !data.empty()) Launch() = std::move(data);
}

const std::string& LocalNotifications::LaunchData() { return Launch(); }

void LocalNotifications::ClearLaunchData() { Launch().clear(); }

void MemoryNotifications::Schedule(const Notification& n, double delaySeconds) {
  // Replaces the pending one, as on a real device. The count goes on rising and is not lowered by
  // CancelAll.
  pending = n;
  delay = delaySeconds;
  ++scheduled;
}

}  // namespace platform::notify
