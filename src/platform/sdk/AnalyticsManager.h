#pragma once
#include <functional>
#include <optional>

#include "platform/sdk/AnalyticsPayloads.h"
#include "platform/sdk/SharedEvent.h"

namespace platform::sdk {

// The SDK's analytics moments as events, for listeners inside the SDK such as an ad network's signals.
// Any thread may subscribe; each event is raised on the thread named beside it.
class AnalyticsManager {
 public:
  template <class T>
  using Event = SharedEvent<const T&>;

  Event<GameFinishedParameters> OnGameFinishedEvent;        // main
  Event<ImpressionAnalyticsInfo> OnImpressionTrackedEvent;  // the ad source's thread
  Event<AdAnalyticsInfo> OnInterstitialLoadRequestEvent;    // main, and so on below
  Event<AdLoadedEventAnalyticsInfo> OnInterstitialLoadedEvent;
  Event<AdAnalyticsInfo> OnInterstitialShownEvent;
  Event<AdAnalyticsInfo> OnInterstitialShowFailedEvent;
  Event<AdClickEventAnalyticsInfo> OnInterstitialClickedEvent;
  Event<AdClosedEventAnalyticsInfo> OnInterstitialDismissedEvent;
  Event<AdAnalyticsInfo> OnRewardedVideoShownEvent;
  Event<AdAnalyticsInfo> OnRewardedVideoShowFailedEvent;
  Event<AdClickEventAnalyticsInfo> OnRewardedVideoClickedEvent;
  Event<AdClosedEventAnalyticsInfo> OnRewardedVideoClosedEvent;
  Event<PerformanceMetricsAnalyticsInfo> OnTrackPerformanceMetricsEvent;
  Event<AdAnalyticsInfo> OnRewardedVideoLoadRequestEvent;
  Event<AdLoadedEventAnalyticsInfo> OnRewardedVideoLoadedEvent;
  Event<AttributionAnalyticsInfo> OnAttributionChangedEvent;
  // Ad review and incident reports come from review providers; the desktop has none.
  Event<AdReviewAnalyticsInfo> OnInterstitialAdReviewEvent;
  Event<AdReviewAnalyticsInfo> OnRewardedVideoAdReviewEvent;
  Event<AdIncidentAnalyticsInfo> OnAdIncident;

  // The attribution record of the first provider that has one; set by the SDK. Main thread.
  std::function<std::optional<AttributionAnalyticsInfo>()> attributionLookup;
  std::optional<AttributionAnalyticsInfo> GetAttributionData() const {
    return attributionLookup ? attributionLookup() : std::nullopt;
  }
};

}  // namespace platform::sdk
