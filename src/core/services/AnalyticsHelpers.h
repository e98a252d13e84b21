#pragma once
// The SDK's analytics facts and user id, as game code reads them.
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace core::services {

class AnalyticsStorageHelper {
 public:
  // Made on first use and kept; reads the SDK's counts since install. Never fails.
  static AnalyticsStorageHelper& Instance();

  std::optional<engine::time::DateTime> GetFirstAppLaunchDate() const;
  int GetAppLaunchCount() const;
  int GetGameCount() const;
  int GetShowInterstitialCount() const;
  int GetShowRewardedVideoCount() const;
};

class AnalyticsUserIdHelper {
 public:
  // Created once and kept in the preference store; cached after the first call.
  static std::string GetUserId();
};

}  // namespace core::services
