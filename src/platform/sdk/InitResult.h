#pragma once
#include <string>

namespace platform::sdk {

// What the SDK knows once it has finished starting.
struct InitResult {
  bool adsConsentGranted = false;
  bool analyticsConsentGranted = false;
  bool isEmbargoCountry = false;
  bool isAnalyticsEnforcementEnabled = false;
  std::string countryCode;  // ISO 3166 alpha-2, upper case; empty when unknown
};

}  // namespace platform::sdk
