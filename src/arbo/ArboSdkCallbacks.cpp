/*
 * Turns one JSON text from the plug-in into the raising of one typed event. The bridge's proxy
 * enters through HandleEventBackgroundCallback, ForwardEvent parses the text and picks the event
 * by its name, and InvokeEvent gets a flag saying whether to raise it in the background.
 */
#include "arbo/ArboSdkCallbacks.h"

#include "arbo/ArboSdkUtils.h"

namespace arbo {

// The catch is needed because the proxy lambda that calls this has no handler of its own.
void ArboSdkCallbacks::HandleEventBackgroundCallback(std::string_view propsStr) {
  try {
    ForwardEvent(propsStr);
  } catch (const std::exception& e) {
    ArboLogger::LogError(std::string("Publisher callback execution failed: ") + e.what());
  }
}

void ArboSdkCallbacks::LogInvoke(std::string_view eventName, bool flag, const ArboAdInfo& ad) {
  ArboLogger::LogDebug("Invoking event: " + std::string(eventName) +
                       ". Params: " + (flag ? "True" : "False") + ", " + ad.ToString());
}

void ArboSdkCallbacks::ForwardEvent(std::string_view eventPropsStr) {
  const engine::json::Value event = engine::json::Parse(eventPropsStr);
  // Malformed text has already thrown in Parse; this stops valid JSON of another kind, such as
  // null or a list.
  if (!event.IsObject()) {
    ArboLogger::LogError("Failed to forward event due to invalid event data");
    return;
  }
  // A name that is not a string is read by its text: 5 becomes "5" and ends as an unknown event.
  const std::string name = ArboSdkUtils::GetStringFromDictionary(event, "name", "");
  if (name.empty()) {
    ArboLogger::LogError("Event name is missing in the forwarded event data");
    return;
  }
  // Handled before the ad and error are read, as this event carries only a success flag. A missing
  // flag reports a failed start.
  if (name == "OnSdkInitializedEvent") {
    InvokeEvent(OnSdkInitialized, name, false,
                ArboSdkUtils::GetBoolFromDictionary(event, "isSuccessfullyInitialized", false));
    return;
  }
  const ArboAdInfo ad = ArboAdInfo::FromEvent(event);
  const ArboErrorInfo error = ArboErrorInfo::FromEvent(event);
  if (name == "OnInterstitialLoadedEvent") {
    InvokeEvent(Interstitial.OnAdLoaded, name, false, ad);
  } else if (name == "OnInterstitialLoadFailedEvent") {
    InvokeEvent(Interstitial.OnAdLoadFailed, name, false, error);
  } else if (name == "OnInterstitialDisplayedEvent") {
    InvokeEvent(Interstitial.OnAdDisplayed, name, false, ad);
  } else if (name == "OnInterstitialClickedEvent") {
    InvokeEvent(Interstitial.OnAdClicked, name, false, ad);
  } else if (name == "OnInterstitialImpressionEvent") {
    // Subscribers run inside this call, so a slow one holds up the plug-in's thread.
    InvokeEvent(Interstitial.OnAdImpression, name, true, ad);
  } else if (name == "OnInterstitialHiddenEvent") {
    InvokeEvent(Interstitial.OnAdHidden, name, false, ad);
  } else if (name == "OnRewardedAdLoadedEvent") {
    InvokeEvent(Rewarded.OnAdLoaded, name, false, ad);
  } else if (name == "OnRewardedAdLoadFailedEvent") {
    InvokeEvent(Rewarded.OnAdLoadFailed, name, false, error);
  } else if (name == "OnRewardedAdDisplayedEvent") {
    InvokeEvent(Rewarded.OnAdDisplayed, name, false, ad);
  } else if (name == "OnRewardedAdClickedEvent") {
    InvokeEvent(Rewarded.OnAdClicked, name, false, ad);
  } else if (name == "OnRewardedAdImpressionEvent") {
    InvokeEvent(Rewarded.OnAdImpression, name, true, ad);
  } else if (name == "OnRewardedAdHiddenEvent") {
    // A missing or unreadable rewardUser counts as true; false, or the text "false", reports no
    // reward.
    InvokeEvent(Rewarded.OnAdHidden, name, false,
                ArboSdkUtils::GetBoolFromDictionary(event, "rewardUser", true), ad);
  } else {
    ArboLogger::LogWarning("Unknown ARBO Ads event fired: " + name);
  }
}

}  // namespace arbo
