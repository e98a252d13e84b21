#pragma once
#include <memory>
#include <string>

#include "arbo/ArboContextSDKConfiguration.h"
#include "arbo/IArboContextSDK.h"

namespace arbo {

// Starts the contextual-signals SDK once and refreshes its signals at named moments. The latest
// signals and the last configuration are class-wide, guarded by one lock: refresh answers may come on
// any thread.
class ArboContextSDK {
 public:
  explicit ArboContextSDK(std::unique_ptr<IArboContextSDK> platformSdk = nullptr);

  // A disabled configuration or an empty key is refused with a warning and may be tried again.
  void Initialize(const ArboContextSDKConfiguration& config);
  bool IsInitialized() const { return isInitialized_; }
  void RefreshSignal(const std::string& trigger, const std::string& id);
  // Empty until initialised.
  engine::json::Value GetLatestSignals();

  static void SaveSignals(engine::json::Value signals);
  static engine::json::Value LatestSignals();
  static ArboContextSDKConfiguration LoadedContextSDKConfiguration();
  // Fixed for the platform: the desktop, like Android, has no contextual SDK.
  static constexpr bool IsSdkInitialized = ArboContextSDKUnsupportedPlatform::IsInitialized;
  static constexpr const char* SDKVersion = ArboContextSDKUnsupportedPlatform::ContextSDKVersion;

 private:
  bool isInitialized_ = false;
  std::unique_ptr<IArboContextSDK> platformSdk_;
};

// Maps the ad moments of the publisher signals to contextual triggers.
class ArboContextSDKSignalsCollector {
 public:
  explicit ArboContextSDKSignalsCollector(const ArboContextSDKConfiguration& config,
                                          std::unique_ptr<IArboContextSDK> platformSdk = nullptr);
  engine::json::Value GetLatestSignals() { return contextSDK_.GetLatestSignals(); }
  void OnAdLoadRequestEvent(const std::string& id);
  void OnAdLoadedEvent(const std::string& id);
  void OnAdShownEvent(const std::string& id);
  void OnAdShowFailedEvent(const std::string& id);
  void OnAdClickedEvent(const std::string& id);
  // Also refreshes for the next bid.
  void OnAdClosedEvent(const std::string& id);

 private:
  ArboContextSDK contextSDK_;
};

}  // namespace arbo
