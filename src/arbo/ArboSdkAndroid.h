#pragma once
#include <memory>
#include <string>

#include "arbo/ArboSdkBase.h"

namespace platform::android {
class JavaObject;
}

namespace arbo {

// The names the plug-in is installed under; they must match it.
struct ArboBridgeSettings {
  std::string pluginClass = "app.arbo.publisher.ArboAndroidPlugin";
  std::string callbackInterface = "app.arbo.publisher.ArboAndroidCallback";
};

// The bridge to the Android plug-in: every operation is a static call on the plug-in class, and the
// plug-in reports its events through a callback proxy ("onEvent" with one JSON text), on its own
// thread. A plug-in class that is not installed when the bridge is first used leaves it inert, logged
// once.
class ArboSdkAndroid : public ArboSdkBase {
 public:
  ArboSdkAndroid(ArboBridgeSettings settings, ArboPreferences preferences);

  bool IsInitialized() override;
  void SetDebugModeEnabled(bool enabled) override;
  void SetSdkParameter(const std::string& key, const std::string& value) override;
  void SetPublisherSignal(const std::string& key, const std::string& value) override;
  void SetPublisherSignals(const std::string& json) override;
  void SetTestAdsEnabled(bool enabled) override;
  std::optional<std::string> LogSdkDebugInfo() override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() override;
  void ShowInterstitial() override;
  void LoadRewardedAd() override;
  bool IsRewardedAdReady() override;
  void ShowRewardedAd() override;
  bool HasPlugin();

 protected:
  void InitializeSdk() override;

 private:
  template <class... A>
  void Call(const char* method, A&&... args);
  bool CallFlag(const char* method);
  void MakeHandles();

  ArboBridgeSettings settings_;
  bool handlesMade_ = false;  // on first use, as the plug-in class is looked up on a phone
  bool hasPlugin_ = false;
  std::shared_ptr<platform::android::JavaObject> callbackProxy_;
};

}  // namespace arbo
