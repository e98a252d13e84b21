#include "platform/sdk/Sdk.h"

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
  facts.RecordLaunch();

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
  ads.Tick(realSeconds);
  if (initialized_) return;
  elapsed_ += realSeconds;
  if (elapsed_ >= initSeconds_) FinishInit();
}

void Sdk::FinishInit() {
  initialized_ = true;
  const ConsentChoice consent = privacy.Current();
  result_.adsConsentGranted = consent.ads;
  result_.analyticsConsentGranted = consent.analytics;
  result_.isAnalyticsEnforcementEnabled = privacy.IsAnalyticsEnforcementEnabled();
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
    if (earned && giveCurrency) giveCurrency(appOpenReward);
  });
}

}  // namespace platform::sdk
