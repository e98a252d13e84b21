#pragma once
// The one door from game code to the SDK. It only forwards: each operation hands its arguments to one
// SDK service and returns that service's answer. Main thread only; callbacks come back on it.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ItemReader.h"
#include "core/services/ItemTransactionParameters.h"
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
  using Properties = std::map<std::string, engine::json::Value>;

  enum class AnalyticsProvider { OrvaneAnalytics = 0, GameAnalytics = 1, FirebaseAnalytics = 2, Adjust = 3 };

  // Runs the callback once: inside this call when the SDK is ready, else when it becomes ready.
  // The id (0 when it already ran) unsubscribes a callback that has not run yet.
  static InitSubscription SubscribeOnInitFinishedEvent(InitFinished onInitFinished);
  static void UnSubscribeOnInitFinishedEvent(InitSubscription id);

  // The country code of the ads' mediation configuration (ISO 3166 alpha-2), once the SDK has started;
  // empty before, or when it has none.
  static std::string MediationCountryCode() {
    const auto& sdk = platform::sdk::Sdk::Get();
    return sdk.IsInitialized() ? sdk.Result().countryCode : std::string();
  }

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

  // Analytics: each goes to the local analytics log, and only under the player's consent.
  static void OnGameStarted(const std::string& levelNumber, const Properties& eventContextProperties = {});
  static void OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                             const Properties& eventContextProperties = {});
  static void TrackCustomEventWithContext(
      const std::string& eventName, const Properties& eventContextProperties = {},
      const std::optional<std::string>& type = std::nullopt,
      const std::optional<std::vector<AnalyticsProvider>>& providers = std::nullopt);
  static void OnItemTransaction(const ItemTransactionParameters& parameters);
  static void SetCrashReportingCustomData(const std::string& key, const std::string& value);

  // Ads. Every show ends in its callback, with false when nothing could be shown.
  static void ShowBanner(std::function<void()> onBannerDisplayed = {});
  static bool IsInterstitialAvailable(bool showLogs = false);
  static void ShowInterstitial(const std::function<void(bool)>& onComplete = {},
                               bool ignoreConditions = false, const std::string& interstitialType = "");
  static bool IsRewardedVideoAvailable(bool showLogs = false);
  // Calls the callback at once with the current availability and on every change while the
  // subscription lives. An empty callback subscribes nothing.
  [[nodiscard]] static engine::scene::Subscription SubscribeOnRewardedVideoLoaded(
      const std::function<void(bool)>& onRewardedVideoLoadComplete, bool showLogs = false);
  // onComplete(true) when the reward was earned.
  static void ShowRewardedVideo(const std::function<void(bool)>& onComplete, const std::string& rewardedType);
  static void OnRewardedVideoButtonShown(const std::string& rewardedType);
  static void SetAppOpenRewardedInterstitial(std::function<int()> getCurrencyAmount,
                                             std::function<void(int)> giveReward);

  // Privacy, attribution and readiness of the game.
  static void ShowGDPRSettings(std::function<void()> onSettingsClosed = {});
  static bool AdsConsentGiven();
  static bool IsAnalyticsEnforcementEnabled();
  static void OnGameInteractable();
  // The attribution id, or empty when consent and enforcement forbid it.
  static void GetAdjustId(const std::function<void(const std::string&)>& callback);
};

}  // namespace core::services
