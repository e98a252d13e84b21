#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "arbo/ArboAdsSignalsCollector.h"
#include "arbo/ArboAppSignalsCollector.h"
#include "arbo/ArboContextSDK.h"
#include "platform/sdk/SharedEvent.h"

namespace platform::sdk {
class Sdk;
}

namespace arbo {

// Builds the publisher-signals object from the SDK's analytics events and pushes it to the plug-in at
// start and after every ad load request and loaded ad. Without consent only {"engine_version"} is sent,
// once, and nothing is collected. Consent is read at the start only.
class ArboSignalsCollector {
 public:
  using Push = std::function<void(const std::string& json)>;  // called on the main thread

  // The collectors and subscriptions live as long as this object.
  ArboSignalsCollector(platform::sdk::Sdk& sdk, ArboSignalsHelper storage, Push push);

  // Main thread; once: later calls do nothing.
  void Initialize(bool consent, const ArboContextSDKConfiguration& contextSDKConfiguration);
  void SendSignals();
  engine::json::Value BuildSignalsWithConsent();
  static engine::json::Value BuildSignalsWithoutConsent();

  // The last object sent, as compact JSON; none before the first send. Any thread.
  std::optional<std::string> LastCollectedSignals() const;
  ArboAdsSignalsCollector* Ads() const { return ads_.get(); }
  ArboAppSignalsCollector* App() const { return app_.get(); }

 private:
  void RegisterEvents();
  void OnLoadRequest(const std::string& placement, const platform::sdk::AdAnalyticsInfo& info);
  void OnLoaded(const std::string& placement, const platform::sdk::AdLoadedEventAnalyticsInfo& info);
  void OnShown(const std::string& placement, const platform::sdk::AdAnalyticsInfo& info);
  void OnClosed(const std::string& placement, const platform::sdk::AdClosedEventAnalyticsInfo& info);

  platform::sdk::Sdk& sdk_;
  ArboSignalsHelper storage_;
  Push push_;
  bool isInitialized_ = false;
  bool canCollectSignals_ = false;
  std::unique_ptr<ArboAppSignalsCollector> app_;
  std::unique_ptr<ArboAdsSignalsCollector> ads_;
  std::unique_ptr<ArboContextSDKSignalsCollector> context_;
  std::vector<platform::sdk::SharedSubscription> subscriptions_;
  mutable std::mutex lastMutex_;
  std::optional<std::string> lastCollectedSignals_;
};

}  // namespace arbo
