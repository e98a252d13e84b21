/*
 * Holds at most one pending icon switch and applies it when polled at or after its due time.
 * Schedule checks the name and stores the due time; Poll makes that name current and hands its
 * picture to the apply callback. Poll's caller must pass the same monotonic clock that Schedule
 * reads.
 */
#include "platform/android/IconSwitcher.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/time/DateTime.h"
#include "platform/android/Bridge.h"

namespace platform::android {

IconSwitcher& IconSwitcher::Get() {
  static IconSwitcher switcher;
  return switcher;
}

const std::map<std::string, std::string>& IconSwitcher::Entries() {
  if (entries_) return *entries_;
  // Set before reading, so a failed read is not repeated: the entries loaded until then stay, and
  // Schedule refuses other names.
  entries_.emplace();
  constexpr const char* kFile = "launcher-icons.json";
  try {
    const auto json = engine::assets::Assets::ReadJson(kFile);
    engine::assets::Reader r(kFile, json);
    for (const auto& [name, value] : json.AsObject()) {
      (void)value;
      (*entries_)[name] = r.String(name);
    }
  } catch (const std::exception& e) {
    engine::base::Log::Warning("Launcher icons: {}", e.what());
  }
  return *entries_;
}

void IconSwitcher::Schedule(const std::string& name, int64_t delayMilliseconds) {
  if (!Entries().count(name)) throw BridgeError("no launcher entry named '" + name + "'");
  // Replaces a switch still pending. A delay of 1500 is due 1.5 seconds from now.
  pending_ = Pending{name, engine::time::Clock::Monotonic() + delayMilliseconds / 1000.0};
}

void IconSwitcher::Poll(double nowSeconds) {
  if (!pending_ || nowSeconds < pending_->dueSeconds) return;
  current_ = pending_->name;
  // Cleared before the callback runs, so a switch scheduled from within apply is kept.
  pending_.reset();
  if (apply) apply(Entries().at(current_));
}

}  // namespace platform::android
