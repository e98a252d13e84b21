/*
 * Passes load, ready and show requests on to the ad network, and carries its events back to the
 * listener registered for the format. The subscriptions are made once in the constructor, and each
 * event looks up its listener when it arrives. Listeners may therefore be set, swapped or cleared
 * at a later time.
 */
#include "arbo/ArboAdSource.h"

#include "arbo/ArboSdk.h"
#include "arbo/ArboSdkCallbacks.h"

namespace arbo {

using platform::sdk::AdFormat;
using platform::sdk::AdSourceInfo;
using platform::sdk::AdSourceListener;

namespace {

constexpr const char* kNetwork = "arbo";

AdSourceInfo Info(const ArboAdInfo& ad) { return {kNetwork, ad.CreativeId, ad.Revenue}; }

// Whatever is not an interstitial lands in slot 1, so callers must filter other formats out first,
// as SetListener does.
int Slot(AdFormat format) { return format == AdFormat::interstitial ? 0 : 1; }

}  // namespace

ArboAdSource::ArboAdSource(ArboSdk& sdk) : sdk_(sdk) { Subscribe(); }

void ArboAdSource::SetListener(AdFormat format, AdSourceListener* listener) {
  // Other formats are ignored; without this test they would overwrite the rewarded listener.
  if (format == AdFormat::interstitial || format == AdFormat::rewardedVideo)
    listeners_[Slot(format)] = listener;
}

AdSourceListener* ArboAdSource::Listener(AdFormat format) const { return listeners_[Slot(format)].load(); }

void ArboAdSource::Load(AdFormat format) {
  if (format == AdFormat::interstitial) sdk_.LoadInterstitial();
  if (format == AdFormat::rewardedVideo) sdk_.LoadRewardedAd();
}

bool ArboAdSource::IsReady(AdFormat format) {
  if (format == AdFormat::interstitial) return sdk_.IsInterstitialReady();
  if (format == AdFormat::rewardedVideo) return sdk_.IsRewardedAdReady();
  // A format this source does not serve is never ready.
  return false;
}

void ArboAdSource::Show(AdFormat format) {
  if (format == AdFormat::interstitial) sdk_.ShowInterstitial();
  if (format == AdFormat::rewardedVideo) sdk_.ShowRewardedAd();
}

void ArboAdSource::Subscribe() {
  // The subscriptions are kept in the object because their handlers capture it.
  auto add = [this](platform::sdk::SharedSubscription s) { subscriptions_.push_back(std::move(s)); };
  auto each = [&](AdFormat format, ArboSdkCallbacks::Format& events) {
    // Wraps a handler so that it runs only when the format has a listener at that moment;
    // otherwise the event is dropped. The format is captured by value, since the handler outlives
    // this call. The pointer is read once into a local, so a concurrent SetListener cannot turn it
    // null between test and call.
    auto to = [this, format](auto call) {
      return [this, format, call](auto&&... args) {
        if (AdSourceListener* l = Listener(format)) call(*l, args...);
      };
    };
    add(events.OnAdLoaded.Subscribe(
        to([](AdSourceListener& l, const ArboAdInfo& ad) { l.OnSourceLoaded(Info(ad)); }),
        "ArboAdSource.Loaded"));
    add(events.OnAdLoadFailed.Subscribe(
        to([](AdSourceListener& l, const ArboErrorInfo& e) { l.OnSourceLoadFailed(e.Code, e.Message); }),
        "ArboAdSource.LoadFailed"));
    add(events.OnAdDisplayed.Subscribe(
        to([](AdSourceListener& l, const ArboAdInfo&) { l.OnSourceDisplayed(); }), "ArboAdSource.Displayed"));
    add(events.OnAdClicked.Subscribe(to([](AdSourceListener& l, const ArboAdInfo&) { l.OnSourceClicked(); }),
                                     "ArboAdSource.Clicked"));
    add(events.OnAdImpression.Subscribe(
        to([](AdSourceListener& l, const ArboAdInfo& ad) { l.OnSourceImpression(Info(ad)); }),
        "ArboAdSource.Impression"));
  };
  each(AdFormat::interstitial, ArboSdkCallbacks::Interstitial);
  each(AdFormat::rewardedVideo, ArboSdkCallbacks::Rewarded);
  // The hidden events are subscribed apart from the shared ones because their arguments differ:
  // only the rewarded event carries a reward flag. An interstitial reports false.
  add(ArboSdkCallbacks::Interstitial.OnAdHidden.Subscribe(
      [this](const ArboAdInfo&) {
        if (auto* l = Listener(AdFormat::interstitial)) l->OnSourceHidden(false);
      },
      "ArboAdSource.Hidden"));
  add(ArboSdkCallbacks::Rewarded.OnAdHidden.Subscribe(
      [this](bool rewardUser, const ArboAdInfo&) {
        if (auto* l = Listener(AdFormat::rewardedVideo)) l->OnSourceHidden(rewardUser);
      },
      "ArboAdSource.Hidden"));
}

}  // namespace arbo
