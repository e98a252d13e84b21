/*
 * Reads and schedules the launcher icon through static Java calls on the Android bridge. Where a
 * call needs the Activity, it is fetched afresh inside the try block, so a failure there ends as a
 * logged warning too. Icon names pass through AndroidName before they reach Java.
 */
#include "seasonal/core/SeasonalAppIcon.h"

#include <cmath>
#include <exception>

#include "engine/base/Log.h"
#include "platform/android/Bridge.h"

namespace seasonal::core {

using platform::android::Bridge;
using platform::android::JavaValue;

namespace {
JavaValue Activity() { return Bridge::Get().GetStatic(SeasonalAppIcon::ActivityClass, "currentActivity"); }
}  // namespace

std::string SeasonalAppIcon::AndroidName(std::string_view iconName) {
  std::string out;
  for (unsigned char c : iconName) {
    // Lowers only ASCII letters, whatever the locale.
    const unsigned char lower = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
    if (lower >= 0x80) {
      // UTF-8 continuation bytes have the form 10xxxxxx and are dropped; the lead byte gives the
      // underscore, so "Été 1" becomes "_t__1".
      if ((c & 0xC0) != 0x80) out += '_';  // one underscore per accented letter, not per byte
      continue;
    }
    out += (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9') ? static_cast<char>(lower) : '_';
  }
  return out;
}

std::string SeasonalAppIcon::CurrentIconName() {
  try {
    return platform::android::AsString(Bridge::Get().CallStatic(JavaClass, "current", {Activity()}));
  } catch (const std::exception& e) {
    engine::base::Log::Warning("[SeasonalEvents] Could not read the current icon: {}", e.what());
    return "default";
  }
}

void SeasonalAppIcon::ScheduleApply(std::string_view iconName, double delaySeconds) {
  try {
    // Whole milliseconds, any further fraction cut off: 1.5 s gives 1500.
    const auto ms = static_cast<int64_t>(delaySeconds * 1000);
    Bridge::Get().CallStatic(JavaClass, "schedule", {Activity(), AndroidName(iconName), ms});
  } catch (const std::exception& e) {
    engine::base::Log::Warning("[SeasonalEvents] Icon switch could not be scheduled: {}", e.what());
  }
}

void SeasonalAppIcon::CancelPending() {
  try {
    Bridge::Get().CallStatic(JavaClass, "cancel", {});
  } catch (const std::exception& e) {
    engine::base::Log::Warning("[SeasonalEvents] Icon switch could not be cancelled: {}", e.what());
  }
}

}  // namespace seasonal::core
