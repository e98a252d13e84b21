#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/sdk/AdSource.h"
#include "platform/sdk/Ads.h"
#include "platform/sdk/AnalyticsFacts.h"
#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/AnalyticsManager.h"
#include "platform/sdk/Identity.h"
#include "platform/sdk/InitResult.h"
#include "platform/sdk/MainThreadExecutor.h"
#include "platform/sdk/Privacy.h"
#include "platform/sdk/Reachability.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/sdk/Store.h"

namespace platform::sdk {

struct SdkSettings {
  engine::json::Value remoteConfig = engine::json::Value::MakeObject();
  float initSeconds = 0.4f;  // real seconds from Start until initialisation finishes
  // Consent, ids and counts are kept here; null keeps them for the run only.
  prefs::Preferences* preferences = nullptr;
  // Where analytics.jsonl goes; empty keeps no analytics.
  std::filesystem::path dataFolder;
  size_t analyticsMaxBytes = 512 * 1024;
  std::string countryCode;  // empty: from the system locale
};

// Our own SDK: the services that the game's facade forwards to. One per process; main thread only
// unless a member says otherwise.
class Sdk {
 public:
  using InitCallback = std::function<void(const InitResult&)>;
  using InitSubscription = uint64_t;  // 0: the callback already ran

  static Sdk& Get();
  static constexpr const char* kVersion = "3.2.0";

  // Starts afresh: forgets subscribers and readiness. Initialisation finishes on the Tick that reaches
  // settings.initSeconds, whatever else happens.
  void Start(SdkSettings settings);
  // Once a frame on the main thread, with real (unscaled) seconds.
  void Tick(float realSeconds);

  bool IsInitialized() const { return initialized_; }
  const InitResult& Result() const { return result_; }

  // Runs the callback once: at once (inside this call) when initialised, else when initialisation
  // finishes.
  InitSubscription SubscribeInitFinished(InitCallback callback);
  void UnsubscribeInitFinished(InitSubscription id);

  // Writes the event to the analytics log when the player consented to analytics.
  bool Track(std::string_view event, const engine::json::Value& properties);
  // Counts a game and times it; GameFinished reports it to the analytics listeners.
  void GameStarted();
  void GameFinished(bool won);

  // The ad network started with the ad sources: once initialised and the player has chosen, its Start
  // runs and, when it has a source, the interstitial and rewarded units serve that source's ads.
  // Null removes it. Set after Start (a start forgets it); it must outlive its use.
  void InstallAdNetwork(AdNetwork* network);
  bool AdSourcesStarted() const { return adSourcesStarted_; }

  // This run: the analytics session's id and how many sessions there have been.
  const std::string& SessionId() const { return sessionId_; }
  int SessionCount() const { return facts.AppLaunchCount(); }
  prefs::Preferences* Preferences() const { return preferences_; }

  // The app-open rewarded interstitial pays through these, set by the game.
  std::function<int()> currencyAmount;
  std::function<void(int)> giveCurrency;
  int appOpenReward = 0;  // coins for watching it to the end; 0: the SDK never offers it
  // Shows the app-open rewarded interstitial when one is ready and a reward is set; false otherwise.
  bool ShowAppOpenRewardedInterstitial();
  bool gameInteractable = false;
  std::map<std::string, std::string> crashReportData;  // attached to crash reports

  RemoteConfig remoteConfig;
  MainThreadExecutor executor;  // the one member that any thread may use
  Reachability reachability;
  Privacy privacy;
  Identity identity;
  AnalyticsFacts facts;
  AnalyticsLog analytics;
  Ads ads;
  Store store;
  AnalyticsManager analyticsManager;  // kept across starts: its listeners live for the process

 private:
  void FinishInit();
  void WireAds();
  void StartAdSources();
  void TrackFrame(float realSeconds);
  std::optional<AttributionAnalyticsInfo> Attribution();

  float initSeconds_ = 0;
  float elapsed_ = 0;
  bool initialized_ = false;
  InitResult result_;
  InitSubscription nextId_ = 1;
  std::map<InitSubscription, InitCallback> waiting_;
  std::vector<engine::scene::Subscription> adWiring_;  // ordered: subscribers run in subscription order
  prefs::Preferences* preferences_ = nullptr;
  AdNetwork* adNetwork_ = nullptr;
  bool adSourcesStarted_ = false;
  std::string sessionId_;
  std::optional<double> gameStart_;  // monotonic seconds
  PerformanceMetricsAnalyticsInfo frames_;
  float sinceMetrics_ = 0;
};

}  // namespace platform::sdk
