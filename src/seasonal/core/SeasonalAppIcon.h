#pragma once
#include <string>
#include <string_view>

namespace seasonal::core {

// The launcher icon, switched by the app's Android part through static calls on its icon switcher.
// Every failure is logged and absorbed.
struct SeasonalAppIcon {
  static constexpr const char* JavaClass = "com.orvane.seasonalevents.SeasonalIconSwitcher";
  static constexpr const char* ActivityClass = "app.inkcart.GameActivity";

  // Lower case, with everything but a-z and 0-9 turned into "_"; an empty name stays empty.
  static std::string AndroidName(std::string_view iconName);
  static bool IsSupported() { return true; }
  static std::string CurrentIconName();  // "default" when it cannot be read
  static bool IsCurrent(std::string_view iconName) { return AndroidName(iconName) == CurrentIconName(); }
  static void ScheduleApply(std::string_view iconName, double delaySeconds);
  static void CancelPending();
};

}  // namespace seasonal::core
