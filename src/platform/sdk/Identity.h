#pragma once
#include <string>

namespace platform::prefs {
class Preferences;
}

namespace platform::sdk {

// Ids made once per install and kept in the preference store: the analytics user id and the
// attribution id. Random text, never derived from the device.
class Identity {
 public:
  explicit Identity(prefs::Preferences* store = nullptr) : store_(store) {}

  // Made on first need; cached.
  const std::string& UserId();
  // Empty when attribution must not run: enforcement on without ads consent.
  std::string AttributionId(bool adsConsent, bool enforcement);

  static constexpr const char* kUserIdKey = "sdk.analytics.userId";
  static constexpr const char* kAttributionKey = "sdk.attribution.id";

 private:
  std::string Kept(const char* key, std::string& cache);

  prefs::Preferences* store_;
  std::string userId_;
  std::string attributionId_;
};

}  // namespace platform::sdk
