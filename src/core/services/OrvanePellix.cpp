/*
 * Passes the game's calls on to the one object behind Sdk::Get(), which holds ads, analytics,
 * remote configuration, privacy and identity. Analytics calls build a JSON object from the
 * caller's properties, add the event's own fields and hand it to Track. Interstitials and rewarded
 * videos go through one helper that settles the callback when a show is refused. The class keeps
 * no state of its own: what must last, such as crash data or the reward functions, is stored in
 * the SDK object.
 */
#include "core/services/OrvanePellix.h"

namespace core::services {

using engine::json::Value;
using platform::sdk::AdFormat;
using platform::sdk::Sdk;

namespace {
// Callers add the event's own fields after this copy, so for a shared key such as "level" the
// event's value is written last.
Value ToObject(const OrvanePellix::Properties& properties) {
  Value v = Value::MakeObject();
  for (const auto& [k, value] : properties) v.Set(k, value);
  return v;
}

void ShowFullScreen(AdFormat format, const std::string& placement,
                    const std::function<void(bool)>& onComplete) {
  auto& unit = Sdk::Get().ads.Unit(format);
  // When Show returns false the callback is run here with false; after true it is left to the ad
  // unit. This relies on Show not calling back itself when it refuses, or the caller would hear
  // twice.
  if (!unit.Show(placement, onComplete) && onComplete) onComplete(false);
}
}  // namespace

OrvanePellix::InitSubscription OrvanePellix::SubscribeOnInitFinishedEvent(InitFinished onInitFinished) {
  // An empty callback registers nothing and gets 0, the same id as a callback that already ran.
  if (!onInitFinished) return 0;
  return Sdk::Get().SubscribeInitFinished(
      [cb = std::move(onInitFinished)](const platform::sdk::InitResult& r) {
        // The wrapper stores its own copy of r, so a callback may copy it and read it after r is
        // gone.
        cb(OrvanePellixInitCallbackResult(r));
      });
}

void OrvanePellix::UnSubscribeOnInitFinishedEvent(InitSubscription id) {
  Sdk::Get().UnsubscribeInitFinished(id);
}

std::string OrvanePellix::GetPlayerCohortName() {
  std::string cohort = Sdk::Get().remoteConfig.Cohort();
  return cohort.empty() ? "Default" : cohort;
}

void OrvanePellix::OnGameStarted(const std::string& levelNumber, const Properties& eventContextProperties) {
  Sdk::Get().GameStarted();
  Value p = ToObject(eventContextProperties);
  p.Set("level", levelNumber);
  Sdk::Get().Track("game_started", p);
}

void OrvanePellix::OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                                  const Properties& eventContextProperties) {
  // The SDK's own bookkeeping call gets just the outcome; the score goes into the tracked event
  // alone.
  Sdk::Get().GameFinished(levelComplete);
  Value p = ToObject(eventContextProperties);
  p.Set("level", levelNumber);
  p.Set("levelComplete", levelComplete);
  p.Set("score", score);
  Sdk::Get().Track("game_finished", p);
}

// Absent options leave their keys out, while a present but empty provider list is written as an
// empty array. Providers are sent as enumerator numbers: {GameAnalytics, Adjust} becomes [1, 3],
// so renumbering AnalyticsProvider changes what events say.
void OrvanePellix::TrackCustomEventWithContext(
    const std::string& eventName, const Properties& eventContextProperties,
    const std::optional<std::string>& type, const std::optional<std::vector<AnalyticsProvider>>& providers) {
  Value p = ToObject(eventContextProperties);
  if (type) p.Set("contextType", *type);
  if (providers) {
    Value::Array list;
    for (auto provider : *providers) list.emplace_back(static_cast<int64_t>(provider));
    p.Set("providers", Value(std::move(list)));
  }
  Sdk::Get().Track(eventName, p);
}

void OrvanePellix::OnItemTransaction(const ItemTransactionParameters& parameters) {
  Sdk::Get().Track("item_transaction", parameters.ToJson());
}

// A later value for the same key replaces the earlier one.
void OrvanePellix::SetCrashReportingCustomData(const std::string& key, const std::string& value) {
  Sdk::Get().crashReportData[key] = value;
}

void OrvanePellix::ShowBanner(std::function<void()> onBannerDisplayed) {
  Sdk::Get().ads.ShowBanner(std::move(onBannerDisplayed));
}

bool OrvanePellix::IsInterstitialAvailable(bool showLogs) {
  const bool ready = Sdk::Get().ads.Unit(AdFormat::interstitial).IsReady();
  if (showLogs) engine::base::Log::Info("Interstitial available: {}", ready);
  return ready;
}

void OrvanePellix::ShowInterstitial(const std::function<void(bool)>& onComplete, bool,
                                    const std::string& interstitialType) {
  // An unnamed interstitial gets the placement "interstitial"; ShowRewardedVideo passes its type
  // on unchanged, even when empty.
  ShowFullScreen(AdFormat::interstitial, interstitialType.empty() ? "interstitial" : interstitialType,
                 onComplete);
}

bool OrvanePellix::IsRewardedVideoAvailable(bool showLogs) {
  const bool ready = Sdk::Get().ads.Unit(AdFormat::rewardedVideo).IsReady();
  if (showLogs) engine::base::Log::Info("Rewarded video available: {}", ready);
  return ready;
}

engine::scene::Subscription OrvanePellix::SubscribeOnRewardedVideoLoaded(
    const std::function<void(bool)>& onLoaded, bool) {
  if (!onLoaded) return {};
  auto& unit = Sdk::Get().ads.Unit(AdFormat::rewardedVideo);
  // Subscribing comes before the first report, so a change set off inside that first call is not
  // missed. The callback therefore runs once before the caller holds the subscription, and must
  // not depend on having it.
  auto subscription = unit.availabilityChanged.Subscribe(onLoaded);
  onLoaded(unit.IsReady());
  return subscription;
}

void OrvanePellix::ShowRewardedVideo(const std::function<void(bool)>& onComplete,
                                     const std::string& rewardedType) {
  ShowFullScreen(AdFormat::rewardedVideo, rewardedType, onComplete);
}

void OrvanePellix::OnRewardedVideoButtonShown(const std::string& rewardedType) {
  Value p = Value::MakeObject();
  p.Set("placement", rewardedType);
  Sdk::Get().Track("rewarded_button_shown", p);
}

// Both functions are kept in the SDK beyond this call, so whatever they capture must live as long
// as they can be called. A second call replaces the pair.
void OrvanePellix::SetAppOpenRewardedInterstitial(std::function<int()> getCurrencyAmount,
                                                  std::function<void(int)> giveReward) {
  Sdk::Get().currencyAmount = std::move(getCurrencyAmount);
  Sdk::Get().giveCurrency = std::move(giveReward);
}

void OrvanePellix::ShowGDPRSettings(std::function<void()> onSettingsClosed) {
  Sdk::Get().privacy.ShowSettings(std::move(onSettingsClosed));
}

bool OrvanePellix::AdsConsentGiven() { return Sdk::Get().privacy.Current().ads; }

bool OrvanePellix::IsAnalyticsEnforcementEnabled() {
  return Sdk::Get().privacy.IsAnalyticsEnforcementEnabled();
}

void OrvanePellix::OnGameInteractable() { Sdk::Get().gameInteractable = true; }

// The callback runs before this returns. Consent and enforcement are read at that moment, so after
// a change of consent the game has to ask again.
void OrvanePellix::GetAdjustId(const std::function<void(const std::string&)>& callback) {
  if (!callback) return;
  Sdk& sdk = Sdk::Get();
  callback(
      sdk.identity.AttributionId(sdk.privacy.Current().ads, sdk.privacy.IsAnalyticsEnforcementEnabled()));
}

}  // namespace core::services
