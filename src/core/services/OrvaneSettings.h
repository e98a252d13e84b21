#pragma once
#include <memory>
#include <string>

namespace core::services {

// The SDK's packaged settings: the "sdk" object of assets/settings.json. Absent file or members give
// the defaults below.
struct OrvaneSettings {
  std::string googleChromePromotionAdjustToken;  // attribution event token; empty: none is sent

  template <class V>
  void Describe(V& v) {
    v("googleChromePromotionAdjustToken", googleChromePromotionAdjustToken);
  }

  // Cached after the first load; forceReload reads the file again.
  static std::shared_ptr<const OrvaneSettings> Get(bool forceReload = false);
  static std::shared_ptr<const OrvaneSettings> Load() { return Get(true); }
};

}  // namespace core::services
