/*
 * Rebuilds the services on Start and then drives them from Tick: posted tasks first, then frame
 * counting and ads, then the initialisation timer. When the timer ends, the waiting callbacks run
 * with the result, and from then on Tick watches for the player's privacy choice, which lets the
 * ad network start. Track and the ad personalisation callback read the consent afresh at each use,
 * while result_ keeps it as it stood when initialisation finished.
 */
#include "platform/sdk/Sdk.h"

#include <algorithm>

#include "engine/time/DateTime.h"
#include "platform/android/Locale.h"

namespace platform::sdk {

Sdk& Sdk::Get() {
  static Sdk sdk;
  return sdk;
}

void Sdk::Start(SdkSettings settings) {
  remoteConfig.Set(std::move(settings.remoteConfig));
  privacy = Privacy(settings.preferences);
  identity = Identity(settings.preferences);
  facts = AnalyticsFacts(settings.preferences);
  analytics = AnalyticsLog(
      {settings.dataFolder.empty() ? std::filesystem::path() : settings.dataFolder / AnalyticsLog::kFileName,
       settings.analyticsMaxBytes});
  // Dropped before ads is replaced, since these subscriptions belong to the old units' events;
  // WireAds subscribes anew below.
  adWiring_.clear();
  ads = Ads();
  store = Store();
  reachability = Reachability();
  currencyAmount = {};
  giveCurrency = {};
  appOpenReward = 0;
  gameInteractable = false;
  crashReportData.clear();
  WireAds();
  // The launch is recorded before sessionId_ takes the launch count further down.
  facts.RecordLaunch();
  preferences_ = settings.preferences;
  adNetwork_ = nullptr;
  adSourcesStarted_ = false;
  sessionId_ = identity.UserId() + "-" + std::to_string(facts.AppLaunchCount());
  gameStart_.reset();
  frames_ = {};
  sinceMetrics_ = 0;
  analyticsManager.attributionLookup = [this] { return Attribution(); };
  ads.SetAnalytics(&analyticsManager, sessionId_);
  ads.SetPersonalisation([this] { return privacy.Current().ads; });
  ads.LoadAll();

  initSeconds_ = settings.initSeconds;
  elapsed_ = 0;
  initialized_ = false;
  result_ = {};
  result_.countryCode =
      settings.countryCode.empty() ? android::Locale::FromEnvironment().country : settings.countryCode;
  waiting_.clear();
}

void Sdk::WireAds() {
  auto count = [this](AdFormat format, void (AnalyticsFacts::*record)()) {
    adWiring_.push_back(ads.Unit(format).shown.Subscribe([this, record] { (facts.*record)(); }));
  };
  count(AdFormat::interstitial, &AnalyticsFacts::RecordInterstitialShown);
  count(AdFormat::rewardedVideo, &AnalyticsFacts::RecordRewardedVideoShown);
}

bool Sdk::Track(std::string_view event, const engine::json::Value& properties) {
  return analytics.Write(event, properties, privacy.Current().analytics);
}

void Sdk::Tick(float realSeconds) {
  executor.RunPending();
  TrackFrame(realSeconds);
  ads.Tick(realSeconds);
  if (initialized_) {
    // Tested on each later tick because the player may choose long after initialisation. The tick
    // that finishes initialisation does not get here, so the sources start on the next one at the
    // earliest.
    if (!adSourcesStarted_ && privacy.HasChosen()) StartAdSources();
    return;
  }
  elapsed_ += realSeconds;
  if (elapsed_ >= initSeconds_) FinishInit();
}

void Sdk::InstallAdNetwork(AdNetwork* network) {
  adNetwork_ = network;
  ads.SetSource(network ? network->Source() : nullptr);
  if (adSourcesStarted_) {  // installed late: start it at once
    adSourcesStarted_ = false;
    StartAdSources();
  }
}

void Sdk::StartAdSources() {
  // Set even without a network, so that InstallAdNetwork knows a late one must be started at once.
  adSourcesStarted_ = true;
  if (!adNetwork_) return;
  adNetwork_->Start(privacy.Current().ads);
  ads.LoadAll();
  if (auto attribution = Attribution()) analyticsManager.OnAttributionChangedEvent.Raise(*attribution);
}

// Desktop installs are organic; the id exists only where consent and enforcement allow it.
std::optional<AttributionAnalyticsInfo> Sdk::Attribution() {
  const std::string id =
      identity.AttributionId(privacy.Current().ads, privacy.IsAnalyticsEnforcementEnabled());
  if (id.empty()) return std::nullopt;
  AttributionAnalyticsInfo info;
  info.Network = "Organic";
  info.UserId = id;
  return info;
}

void Sdk::TrackFrame(float realSeconds) {
  // A frame lands in one bucket at most: 0.12 s is terrible, 0.07 s is bad, and 0.05 s or less
  // counts in neither.
  if (realSeconds > 0.1f)
    ++frames_.TerribleFrames;
  else if (realSeconds > 0.05f)
    ++frames_.BadFrames;
  if ((sinceMetrics_ += realSeconds) < 30) return;  // reported twice a minute
  sinceMetrics_ = 0;
  analyticsManager.OnTrackPerformanceMetricsEvent.Raise(frames_);
}

void Sdk::GameStarted() {
  facts.RecordGame();
  gameStart_ = engine::time::Clock::Monotonic();
}

void Sdk::GameFinished(bool won) {
  // Without a GameStarted before it the time is 0; otherwise 12.5 s is reported as 12500.
  const double seconds = gameStart_ ? engine::time::Clock::Monotonic() - *gameStart_ : 0;
  gameStart_.reset();
  analyticsManager.OnGameFinishedEvent.Raise(
      GameFinishedParameters{won, static_cast<int>(std::max(0.0, seconds) * 1000)});
}

void Sdk::FinishInit() {
  initialized_ = true;
  const ConsentChoice consent = privacy.Current();
  result_.adsConsentGranted = consent.ads;
  result_.analyticsConsentGranted = consent.analytics;
  result_.isAnalyticsEnforcementEnabled = privacy.IsAnalyticsEnforcementEnabled();
  // The list is moved out first, so a callback may subscribe or unsubscribe without disturbing the
  // loop; initialized_ is already true, so a new subscriber is called at once.
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (auto& [id, callback] : waiting) callback(result_);
}

Sdk::InitSubscription Sdk::SubscribeInitFinished(InitCallback callback) {
  if (!callback) return 0;
  if (initialized_) {
    callback(result_);
    return 0;
  }
  const InitSubscription id = nextId_++;
  waiting_.emplace(id, std::move(callback));
  return id;
}

void Sdk::UnsubscribeInitFinished(InitSubscription id) { waiting_.erase(id); }

}  // namespace platform::sdk

namespace platform::sdk {

bool Sdk::ShowAppOpenRewardedInterstitial() {
  if (appOpenReward <= 0 || !giveCurrency) return false;
  return ads.Unit(AdFormat::appOpenRewardedInterstitial).Show("app_open", [this](bool earned) {
    // giveCurrency is tested again because the ad can end well after the check above, when the
    // game may have cleared it.
    if (earned && giveCurrency) giveCurrency(appOpenReward);
  });
}

}  // namespace platform::sdk
