#pragma once
#include <optional>
#include <string>

namespace arbo {

enum class ArboSdkInitializationMode { WithMediation = 0, Standalone = 1 };

// One platform's bridge to the ad network's plug-in. Main thread. Without a plug-in every query
// answers false or nothing.
class IArboSdk {
 public:
  virtual ~IArboSdk() = default;
  virtual void Initialize(ArboSdkInitializationMode mode) = 0;
  virtual bool IsInitialized() = 0;
  virtual void SetDebugModeEnabled(bool enabled) = 0;
  virtual void SetSdkParameter(const std::string& key, const std::string& value) = 0;
  virtual void SetPublisherSignal(const std::string& key, const std::string& value) = 0;
  virtual void SetPublisherSignals(const std::string& json) = 0;
  virtual void SetTestAdsEnabled(bool enabled) = 0;
  virtual std::optional<std::string> LogSdkDebugInfo() = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void LoadRewardedAd() = 0;
  virtual bool IsRewardedAdReady() = 0;
  virtual void ShowRewardedAd() = 0;
};

}  // namespace arbo
