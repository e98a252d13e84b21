/*
 * Runs one ad slot as a state machine that Load, Show, Close or Hide, and Tick drive from empty
 * through loading and ready to showing and back. Without a source, Tick times the load and the
 * countdown and the presenter draws; with one, the OnSource calls move the state and Tick only
 * times retries. Closing an ad starts the next load at once. The Report methods turn the steps
 * into analytics events, tied together by the impression id that Load makes.
 */
#include "platform/sdk/AdUnit.h"

#include <cmath>

namespace platform::sdk {

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::banner: return "banner";
    case AdFormat::interstitial: return "interstitial";
    case AdFormat::rewardedVideo: return "rewarded video";
    case AdFormat::appOpenRewardedInterstitial: return "app-open rewarded interstitial";
    case AdFormat::native: return "native";
    case AdFormat::rectangle: return "rectangle";
  }
  return "unknown";
}

// Formats that fall to the default have no countdown and are not full-screen, so Show completes
// them at once and Hide, not Close, removes them.
AdFormatSettings AdFormatSettings::For(AdFormat format) {
  switch (format) {
    case AdFormat::interstitial: return {.countdownSeconds = 3, .fullScreen = true, .testCpm = 0.004};
    case AdFormat::rewardedVideo:
      return {
          .countdownSeconds = 5, .fullScreen = true, .rewarded = true, .closeEarly = true, .testCpm = 0.01};
    case AdFormat::appOpenRewardedInterstitial:
      return {.countdownSeconds = 5, .fullScreen = true, .rewarded = true, .closeEarly = true};
    default: return {};
  }
}

AdUnit::AdUnit(AdFormat format, AdFormatSettings settings) : format_(format), settings_(settings) {}

// Raises only when readiness flips: loading to ready gives true, ready to showing gives false, and
// empty to loading is silent. The new state is stored first, so listeners already see it.
void AdUnit::SetState(AdState state) {
  const bool wasReady = IsReady();
  state_ = state;
  if (wasReady != IsReady()) availabilityChanged.Raise(IsReady());
}

// The old source is detached before the new one is attached; the other way round, installing the
// same source again would end with no listener.
void AdUnit::UseSource(AdSource* source) {
  if (source_) source_->SetListener(format_, nullptr);
  source_ = source;
  if (source_) source_->SetListener(format_, this);
  SetState(AdState::empty);
}

void AdUnit::Load() {
  // Only empty and noFill go on, so repeated calls cannot replace the id of an ad that is loading,
  // ready or on screen.
  if (state_ == AdState::loading || state_ == AdState::ready || state_ == AdState::showing) return;
  loadLeft_ = source_ ? settings_.retrySeconds : settings_.loadSeconds;
  ++loads_;
  // With prefix "a", the third load of an interstitial gets "a-fs-3". Every other format gets
  // "rv", but of those only rewarded video is reported.
  impressionId_ =
      idPrefix_ + "-" + (format_ == AdFormat::interstitial ? "fs" : "rv") + "-" + std::to_string(loads_);
  loaded_ = {};
  // The state must be loading before the source is asked: a source that answers inside Load would
  // otherwise be ignored by OnSourceLoaded.
  SetState(AdState::loading);
  ReportLoadRequest();
  if (source_) source_->Load(format_);
}

bool AdUnit::Show(std::string placement, Done done, float x, float y) {
  // The source is asked again because its ad may have gone since it reported the load.
  if (!IsReady() || (source_ && !source_->IsReady(format_))) {
    // While an ad is showing, impressionId_ belongs to that ad, so a second Show is refused
    // without reporting a failure against it.
    if (state_ != AdState::showing) ReportShown(true);
    return false;
  }
  view_ = AdView{format_,
                 std::move(placement),
                 "Test ad",
                 settings_.countdownSeconds,
                 settings_.countdownSeconds <= 0,
                 settings_.rewarded,
                 x,
                 y,
                 [this] { Close(); }};
  view_.personalised = personalised_ && personalised_();
  done_ = std::move(done);
  shownSeconds_ = 0;
  // Set before the source is called, since OnSourceDisplayed and OnSourceHidden are ignored unless
  // the unit is showing.
  SetState(AdState::showing);
  shown.Raise();
  if (source_) {
    source_->Show(format_);  // the source draws it and reports back
    return true;
  }
  ReportShown(false);
  ReportImpression(settings_.testCpm);
  if (presenter_) presenter_->ShowAd(view_);
  // done_ is emptied before the call, so it runs once even if the callback comes back into this
  // unit.
  if (!settings_.fullScreen && done_) std::exchange(done_, {})(true);
  return true;
}

void AdUnit::Close() {
  if (source_ || !IsShowing() || !settings_.fullScreen) return;  // a source's ad closes itself
  // A rewarded video with 2 of its 5 seconds left passes through closeEarly and finishes as not
  // completed; an interstitial with 1 of 3 left stays open.
  if (!view_.canClose && !settings_.closeEarly) return;
  Finish(view_.secondsLeft <= 0);
}

void AdUnit::Hide() {
  if (!IsShowing() || settings_.fullScreen) return;
  if (presenter_) presenter_->HideAd(format_);
  SetState(AdState::empty);
  Load();
}

// The order matters. ReportClosed needs the id and ad details that Load replaces, and Load needs a
// state other than showing. The callback is taken out first and run last, so it finds the unit
// already reloading and may safely ask for another show.
void AdUnit::Finish(bool completed) {
  if (presenter_ && !source_) presenter_->HideAd(format_);
  ReportClosed(completed);
  SetState(AdState::empty);
  auto done = std::exchange(done_, {});
  Load();  // ready again a moment later
  if (done) done(completed);
}

void AdUnit::Tick(float realSeconds) {
  // Counted before the source branch, so the duration in the close report covers a source's ads
  // too.
  if (IsShowing()) shownSeconds_ += realSeconds;
  if (source_) {  // the source times its own ads; only a retry after no fill is ours
    // The time runs down only in noFill, because the first test short-circuits the subtraction.
    if (state_ == AdState::noFill && (loadLeft_ -= realSeconds) <= 0) Load();
    return;
  }
  if (state_ == AdState::loading) {
    loadLeft_ -= realSeconds;
    if (loadLeft_ <= 0) {
      // The no-fill switch is read when the load ends, so changing it during a load still decides
      // the result.
      SetState(noFill_ ? AdState::noFill : AdState::ready);
      if (!noFill_)
        ReportLoaded({.network = "test", .creativeId = "test-creative", .revenue = settings_.testCpm});
    }
    return;
  }
  if (state_ == AdState::noFill && !noFill_) {
    Load();  // fill is back: try again
    return;
  }
  if (!IsShowing() || !settings_.fullScreen || view_.secondsLeft <= 0) return;
  // The presenter is called only when the rounded-up second changes: 4.9 to 4.2 stays at 5 and is
  // silent, 4.1 to 3.9 goes from 5 to 4 and redraws. The last step, from 1 to 0, delivers
  // canClose.
  const float before = std::ceil(view_.secondsLeft);
  view_.secondsLeft = std::max(0.0f, view_.secondsLeft - realSeconds);
  view_.canClose = view_.secondsLeft <= 0;
  if (presenter_ && std::ceil(view_.secondsLeft) != before) presenter_->ShowAd(view_);
  if (view_.canClose && !presenter_) Finish(true);
}

void AdUnit::OnSourceLoaded(const AdSourceInfo& info) {
  // An answer that comes when no load is pending, such as after a change of source, is dropped.
  if (state_ != AdState::loading) return;
  SetState(AdState::ready);
  ReportLoaded(info);
}

void AdUnit::OnSourceLoadFailed(int, const std::string&) {
  if (state_ != AdState::loading) return;
  // Starts the wait that Tick counts down before it loads again.
  loadLeft_ = settings_.retrySeconds;
  SetState(AdState::noFill);
}

void AdUnit::OnSourceDisplayed() {
  // A source's ad is reported as shown only on its own word, whereas Show reports the test ad
  // directly.
  if (IsShowing()) ReportShown(false);
}

void AdUnit::OnSourceClicked() {
  if (!Reported() || !IsShowing()) return;
  const AdClickEventAnalyticsInfo info{impressionId_};
  if (format_ == AdFormat::interstitial)
    analytics_->OnInterstitialClickedEvent.Raise(info);
  else
    analytics_->OnRewardedVideoClickedEvent.Raise(info);
}

// The source's thread: touches no state of the unit.
void AdUnit::OnSourceImpression(const AdSourceInfo& info) { ReportImpression(info.revenue); }

void AdUnit::OnSourceHidden(bool rewardUser) {
  // Finish leaves the showing state, so a repeated hidden call does nothing. The source's reward
  // flag counts only for rewarded formats.
  if (IsShowing()) Finish(settings_.rewarded && rewardUser);
}

// Lets through just two formats, which is why the Report methods can treat anything but an
// interstitial as a rewarded video.
bool AdUnit::Reported() const {
  return analytics_ && (format_ == AdFormat::interstitial || format_ == AdFormat::rewardedVideo);
}

void AdUnit::ReportLoadRequest() {
  if (!Reported()) return;
  const AdAnalyticsInfo info{impressionId_};
  if (format_ == AdFormat::interstitial)
    analytics_->OnInterstitialLoadRequestEvent.Raise(info);
  else
    analytics_->OnRewardedVideoLoadRequestEvent.Raise(info);
}

void AdUnit::ReportLoaded(const AdSourceInfo& info) {
  // Kept even when nothing is reported now, because ReportClosed names the network and creative
  // from it.
  loaded_ = info;
  if (!Reported()) return;
  AdLoadedEventAnalyticsInfo loaded{impressionId_, info.network, info.creativeId, {}, {}};
  if (format_ == AdFormat::interstitial) {
    loaded.InterstitialCpm = info.revenue;
    analytics_->OnInterstitialLoadedEvent.Raise(loaded);
  } else {
    loaded.RewardedVideoCpm = info.revenue;
    analytics_->OnRewardedVideoLoadedEvent.Raise(loaded);
  }
}

void AdUnit::ReportShown(bool failed) {
  if (!Reported()) return;
  const AdAnalyticsInfo info{impressionId_};
  if (format_ == AdFormat::interstitial)
    (failed ? analytics_->OnInterstitialShowFailedEvent : analytics_->OnInterstitialShownEvent).Raise(info);
  else
    (failed ? analytics_->OnRewardedVideoShowFailedEvent : analytics_->OnRewardedVideoShownEvent).Raise(info);
}

void AdUnit::ReportImpression(std::optional<double> revenue) const {
  if (!Reported()) return;
  analytics_->OnImpressionTrackedEvent.Raise(
      ImpressionAnalyticsInfo{revenue, format_ == AdFormat::interstitial ? ImpressionFormat::Interstitial
                                                                         : ImpressionFormat::RewardedVideo});
}

void AdUnit::ReportClosed(bool completed) {
  if (!Reported()) return;
  // Seconds become whole milliseconds, so 3.2 gives 3200. AdReward stays unset for an
  // interstitial, which differs from false.
  AdClosedEventAnalyticsInfo closed{impressionId_,
                                    loaded_.network,
                                    loaded_.creativeId,
                                    static_cast<int>(std::lround(shownSeconds_ * 1000)),
                                    {}};
  if (format_ == AdFormat::interstitial) {
    analytics_->OnInterstitialDismissedEvent.Raise(closed);
  } else {
    closed.AdReward = completed;
    analytics_->OnRewardedVideoClosedEvent.Raise(closed);
  }
}

}  // namespace platform::sdk
