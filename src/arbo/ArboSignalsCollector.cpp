/*
 * Keeps the publisher signals current by listening to the SDK's analytics events. With consent,
 * Initialize creates the app, ads and context collectors and RegisterEvents routes each event to
 * the collectors concerned. SendSignals then builds one object from all three, remembers its text
 * and hands it to the executor for the push. The event handlers use the collectors without a null
 * check, so those must exist before any subscription is made.
 */
#include "arbo/ArboSignalsCollector.h"

#include "arbo/ArboLogger.h"
#include "platform/sdk/Sdk.h"

namespace arbo {

using engine::json::Value;
using namespace platform::sdk;

ArboSignalsCollector::ArboSignalsCollector(Sdk& sdk, ArboSignalsHelper storage, Push push)
    : sdk_(sdk), storage_(std::move(storage)), push_(std::move(push)) {}

void ArboSignalsCollector::Initialize(bool consent,
                                      const ArboContextSDKConfiguration& contextSDKConfiguration) {
  if (isInitialized_) return;
  // Set before the work starts, so a start that throws is logged and not repeated.
  isInitialized_ = true;
  try {
    canCollectSignals_ = consent;
    if (consent) {
      app_ = std::make_unique<ArboAppSignalsCollector>(sdk_, storage_);
      ads_ = std::make_unique<ArboAdsSignalsCollector>(storage_, &sdk_.facts);
      context_ = std::make_unique<ArboContextSDKSignalsCollector>(contextSDKConfiguration);
      // Must follow the three collectors, since an event may reach a handler as soon as it is
      // subscribed.
      RegisterEvents();
    }
    SendSignals();
  } catch (const std::exception& e) {
    ArboLogger::LogError(std::string("Arbo publisher signals: initialization error: ") + e.what());
  }
}

void ArboSignalsCollector::RegisterEvents() {
  AnalyticsManager& m = sdk_.analyticsManager;
  // The handlers capture this, so their handles are kept as a member. subscriptions_ is declared
  // after the collectors and is therefore destroyed before them; keep that order.
  auto add = [this](SharedSubscription s) { subscriptions_.push_back(std::move(s)); };
  add(m.OnGameFinishedEvent.Subscribe([this](const GameFinishedParameters& p) { app_->UpdateInfo(p); }));
  add(m.OnImpressionTrackedEvent.Subscribe(
      [this](const ImpressionAnalyticsInfo& i) { ads_->UpdateAdImpressionInfo(i); }));
  // One pass for each placement: "fs" picks the interstitial events and "rv" the rewarded ones.
  // The handlers copy the placement because the loop variable is gone when they run.
  for (const std::string placement : {"fs", "rv"}) {
    const bool fs = placement == "fs";
    add((fs ? m.OnInterstitialLoadRequestEvent : m.OnRewardedVideoLoadRequestEvent)
            .Subscribe([this, placement](const AdAnalyticsInfo& i) { OnLoadRequest(placement, i); }));
    add((fs ? m.OnInterstitialLoadedEvent : m.OnRewardedVideoLoadedEvent)
            .Subscribe([this, placement](const AdLoadedEventAnalyticsInfo& i) { OnLoaded(placement, i); }));
    add((fs ? m.OnInterstitialShownEvent : m.OnRewardedVideoShownEvent)
            .Subscribe([this, placement](const AdAnalyticsInfo& i) { OnShown(placement, i); }));
    // A failed show is told to the context collector only; the ads collector is not updated.
    add((fs ? m.OnInterstitialShowFailedEvent : m.OnRewardedVideoShowFailedEvent)
            .Subscribe([this](const AdAnalyticsInfo& i) { context_->OnAdShowFailedEvent(i.ImpressionId); }));
    add((fs ? m.OnInterstitialClickedEvent : m.OnRewardedVideoClickedEvent)
            .Subscribe([this, placement](const AdClickEventAnalyticsInfo& i) {
              context_->OnAdClickedEvent(i.ImpressionId);
              ads_->UpdateAdClickInfo(placement);
            }));
    // The events are named differently, dismissed for interstitials and closed for rewarded ads,
    // but both end in OnClosed.
    add((fs ? m.OnInterstitialDismissedEvent : m.OnRewardedVideoClosedEvent)
            .Subscribe([this, placement](const AdClosedEventAnalyticsInfo& i) { OnClosed(placement, i); }));
    add((fs ? m.OnInterstitialAdReviewEvent : m.OnRewardedVideoAdReviewEvent)
            .Subscribe([this, placement](const AdReviewAnalyticsInfo& i) {
              ads_->UpdateAdReviewInfo(placement, i);
            }));
  }
  add(m.OnTrackPerformanceMetricsEvent.Subscribe(
      [this](const PerformanceMetricsAnalyticsInfo& p) { app_->UpdateInfo(p); }));
  add(m.OnAttributionChangedEvent.Subscribe(
      [this](const AttributionAnalyticsInfo& a) { app_->UpdateAttributionInfo(a); }));
  add(m.OnAdIncident.Subscribe([this](const AdIncidentAnalyticsInfo& i) { ads_->UpdateAdIncidentInfo(i); }));
}

void ArboSignalsCollector::OnLoadRequest(const std::string& placement, const AdAnalyticsInfo& info) {
  context_->OnAdLoadRequestEvent(info.ImpressionId);
  ads_->UpdateLoadRequestInfo(placement, info);
  // Sent last, so that the object already includes this request.
  SendSignals();
}

void ArboSignalsCollector::OnLoaded(const std::string& placement, const AdLoadedEventAnalyticsInfo& info) {
  context_->OnAdLoadedEvent(info.ImpressionId);
  ads_->UpdateAdLoadedInfo(placement, info);
  SendSignals();
}

// Showing an ad sends nothing by itself; the reset is seen in the next object built, for example
// at the following load request.
void ArboSignalsCollector::OnShown(const std::string& placement, const AdAnalyticsInfo& info) {
  context_->OnAdShownEvent(info.ImpressionId);
  ads_->ResetLastAdInfo(placement);
}

void ArboSignalsCollector::OnClosed(const std::string& placement, const AdClosedEventAnalyticsInfo& info) {
  context_->OnAdClosedEvent(info.ImpressionId);
  ads_->UpdateAdCloseInfo(placement, info);
}

void ArboSignalsCollector::SendSignals() {
  try {
    // Building runs on the calling thread and only the push is deferred. If building throws, the
    // previously remembered text stays.
    const Value signals = canCollectSignals_ ? BuildSignalsWithConsent() : BuildSignalsWithoutConsent();
    std::string text = engine::json::Dump(signals);
    {
      std::lock_guard lock(lastMutex_);
      // This copy must be made before the text is moved into the task below. The lock covers only
      // the assignment, as readers may be on any thread. The text is remembered before the push
      // has run.
      lastCollectedSignals_ = text;
    }
    // The plug-in is called on the main thread only.
    sdk_.executor.Execute([push = push_, text = std::move(text)] {
      // The task owns copies of the function and the text, so it does not need this collector to
      // be alive. Calling an empty std::function would throw, hence the test.
      if (push) push(text);
    });
  } catch (const std::exception& e) {
    ArboLogger::LogError(std::string("Send Publisher Signals error: ") + e.what());
  }
}

Value ArboSignalsCollector::BuildSignalsWithoutConsent() {
  Value s = Value::MakeObject();
  s.Set("engine_version", Sdk::kVersion);  // the SDK's version, by the plug-in's convention
  return s;
}

// Callable only after an Initialize with consent has created all three collectors, as none is
// checked for null here.
Value ArboSignalsCollector::BuildSignalsWithConsent() {
  Value s = Value::MakeObject();
  app_->AppendSignals(s);
  ads_->AppendSignals(s);
  s.Set("contextsdk_signals", context_->GetLatestSignals());
  return s;
}

std::optional<std::string> ArboSignalsCollector::LastCollectedSignals() const {
  // The copy is made under the lock, so the caller can use it freely while a new send replaces the
  // member.
  std::lock_guard lock(lastMutex_);
  return lastCollectedSignals_;
}

}  // namespace arbo
