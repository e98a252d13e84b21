#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arbo/ArboContextSDKConfiguration.h"
#include "arbo/ArboPreferences.h"
#include "arbo/ArboSignalsCollector.h"
#include "arbo/IArboSdk.h"

namespace platform::sdk {
class Sdk;
}

namespace arbo {

// The ad network's public face: start-up, parameters, signals, and the load, readiness and show of
// interstitial and rewarded ads. Only the SDK's ad layer calls it, on the main thread; it lives for the
// process once made.
class ArboSdk {
 public:
  static constexpr const char* PluginVersion = "2.0.3";
  using Parameters = std::vector<std::pair<std::string, std::string>>;  // sent in this order

  // platformSdk: the bridge; null makes the Android bridge on the default names.
  ArboSdk(platform::sdk::Sdk& sdk, std::unique_ptr<IArboSdk> platformSdk = nullptr);

  // The process's instance, set by whoever made it; null before.
  static ArboSdk* Instance();
  static void SetInstance(ArboSdk* sdk);

  // Starts the publisher signals (the first push), sends the start parameters, then starts the bridge
  // once. A second call sends the parameters again and nothing else.
  void Initialize(ArboSdkInitializationMode initializationMode, bool consent,
                  const Parameters& extraParameters,
                  const ArboContextSDKConfiguration& contextSDKConfiguration);

  bool IsSdkInitialized() { return platformSdk_->IsInitialized(); }
  void SetTestAdsEnabled(bool enabled) { platformSdk_->SetTestAdsEnabled(enabled); }
  void SetDebugModeEnabled(bool enabled) { platformSdk_->SetDebugModeEnabled(enabled); }
  void SetSdkParameter(const std::string& key, const std::string& value) {
    platformSdk_->SetSdkParameter(key, value);
  }
  void SetPublisherSignal(const std::string& key, const std::string& value) {
    platformSdk_->SetPublisherSignal(key, value);
  }
  void SetPublisherSignals(const std::string& json) { platformSdk_->SetPublisherSignals(json); }
  void SetExtraParameters(const std::string& json) { SetPublisherSignals(json); }
  void SetExtraParameter(const std::string& key, const std::string& value) { SetSdkParameter(key, value); }
  // The plug-in's own state text.
  std::optional<std::string> LogSdkStateSnapshot() { return platformSdk_->LogSdkDebugInfo(); }
  // The last publisher-signals text pushed; none before the first.
  std::optional<std::string> LogSdkDebugInfo() const { return signals_.LastCollectedSignals(); }

  void LoadInterstitial() { platformSdk_->LoadInterstitial(); }
  bool IsInterstitialReady() { return platformSdk_->IsInterstitialReady(); }
  void ShowInterstitial() { platformSdk_->ShowInterstitial(); }
  void LoadRewardedAd() { platformSdk_->LoadRewardedAd(); }
  bool IsRewardedAdReady() { return platformSdk_->IsRewardedAdReady(); }
  void ShowRewardedAd() { platformSdk_->ShowRewardedAd(); }

  ArboPreferences& Preferences() { return preferences_; }
  ArboSignalsCollector& Signals() { return signals_; }

 private:
  ArboPreferences preferences_;
  std::unique_ptr<IArboSdk> platformSdk_;
  ArboSignalsCollector signals_;
};

}  // namespace arbo
