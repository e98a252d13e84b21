#pragma once
#include <string>

namespace platform::prefs {
class Preferences;
}

namespace arbo {

// The test-ads and debug-mode switches, stored as 1 (on) or 0 (off); anything but 1 reads off. Main
// thread. Writes are made durable by the store's next flush.
class ArboPreferences {
 public:
  static constexpr const char* TestAdsKey = "arbo_test_ads_enabled";
  static constexpr const char* DebugModeKey = "arbo_debug_mode_enabled";

  explicit ArboPreferences(platform::prefs::Preferences* store = nullptr) : store_(store) {}

  bool IsTestAdsEnabled() const { return GetBool(TestAdsKey, false); }
  void SetTestAdsEnabled(bool on) { SetBool(TestAdsKey, on); }
  bool IsDebugModeEnabled() const { return GetBool(DebugModeKey, false); }
  void SetDebugModeEnabled(bool on) { SetBool(DebugModeKey, on); }

  bool GetBool(const std::string& key, bool defaultValue) const;
  void SetBool(const std::string& key, bool value);

 private:
  platform::prefs::Preferences* store_;
};

}  // namespace arbo
