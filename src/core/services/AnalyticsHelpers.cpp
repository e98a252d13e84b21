/*
 * Forwards each read straight to the SDK's facts or identity and stores nothing here, so two reads
 * of a count can differ if the SDK has moved it on between them.
 */
#include "core/services/AnalyticsHelpers.h"

#include "platform/sdk/Sdk.h"

namespace core::services {

using platform::sdk::Sdk;

// Built on the first call; the helper has no fields, so sharing one object shares no state.
AnalyticsStorageHelper& AnalyticsStorageHelper::Instance() {
  static AnalyticsStorageHelper helper;
  return helper;
}

std::optional<engine::time::DateTime> AnalyticsStorageHelper::GetFirstAppLaunchDate() const {
  return Sdk::Get().facts.FirstAppLaunchDate();
}
int AnalyticsStorageHelper::GetAppLaunchCount() const { return Sdk::Get().facts.AppLaunchCount(); }
int AnalyticsStorageHelper::GetGameCount() const { return Sdk::Get().facts.GameCount(); }
int AnalyticsStorageHelper::GetShowInterstitialCount() const {
  return Sdk::Get().facts.ShowInterstitialCount();
}
int AnalyticsStorageHelper::GetShowRewardedVideoCount() const {
  return Sdk::Get().facts.ShowRewardedVideoCount();
}

std::string AnalyticsUserIdHelper::GetUserId() { return Sdk::Get().identity.UserId(); }

}  // namespace core::services
