#pragma once
// The one door from game code to the SDK. It only forwards: each operation hands its arguments to one
// SDK service and returns that service's answer. Main thread only; callbacks come back on it.
#include <functional>
#include <string>

#include "core/config/ItemReader.h"
#include "engine/base/Log.h"
#include "platform/sdk/Sdk.h"

namespace core::services {

// Read-only view of what the SDK learnt while starting.
class OrvanePellixInitCallbackResult {
 public:
  explicit OrvanePellixInitCallbackResult(const platform::sdk::InitResult& r) : r_(r) {}
  bool AdsConsentGranted() const { return r_.adsConsentGranted; }
  bool AnalyticsConsentGranted() const { return r_.analyticsConsentGranted; }
  bool IsEmbargoCountry() const { return r_.isEmbargoCountry; }
  bool IsAnalyticsEnforcementEnabled() const { return r_.isAnalyticsEnforcementEnabled; }
  const std::string& CountryCode() const { return r_.countryCode; }

 private:
  platform::sdk::InitResult r_;
};

class OrvanePellix {
 public:
  using InitFinished = std::function<void(const OrvanePellixInitCallbackResult&)>;
  using InitSubscription = platform::sdk::Sdk::InitSubscription;

  // Runs the callback once: inside this call when the SDK is ready, else when it becomes ready.
  // The id (0 when it already ran) unsubscribes a callback that has not run yet.
  static InitSubscription SubscribeOnInitFinishedEvent(InitFinished onInitFinished);
  static void UnSubscribeOnInitFinishedEvent(InitSubscription id);

  // The player's A/B cohort; "Default" when the configuration names none. Never empty.
  static std::string GetPlayerCohortName();

  // The SDK's remote item of class T over T's defaults: a new default T when it holds none. Fields of
  // the wrong type or unknown to T are logged by name and keep their defaults.
  template <class T>
  static T GetItemOrDefault() {
    std::vector<std::string> warnings;
    T item = config::ReadItem<T>(platform::sdk::Sdk::Get().remoteConfig.Item(T::kName), warnings);
    for (const auto& w : warnings) engine::base::Log::Warning("Remote configuration: {}", w);
    return item;
  }
};

}  // namespace core::services
