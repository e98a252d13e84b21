#pragma once
#include <string>

namespace core::services {

class PrivacyUtils {
 public:
  // The device's country code from the platform's default locale; empty when unknown.
  static std::string GetLocale();
};

}  // namespace core::services
