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

AdFormatSettings AdFormatSettings::For(AdFormat format) {
  switch (format) {
    case AdFormat::interstitial: return {.countdownSeconds = 3, .fullScreen = true};
    case AdFormat::rewardedVideo:
      return {.countdownSeconds = 5, .fullScreen = true, .rewarded = true, .closeEarly = true};
    case AdFormat::appOpenRewardedInterstitial:
      return {.countdownSeconds = 5, .fullScreen = true, .rewarded = true, .closeEarly = true};
    default: return {};
  }
}

AdUnit::AdUnit(AdFormat format, AdFormatSettings settings) : format_(format), settings_(settings) {}

void AdUnit::SetState(AdState state) {
  const bool wasReady = IsReady();
  state_ = state;
  if (wasReady != IsReady()) availabilityChanged.Raise(IsReady());
}

void AdUnit::Load() {
  if (state_ == AdState::loading || state_ == AdState::ready || state_ == AdState::showing) return;
  loadLeft_ = settings_.loadSeconds;
  SetState(AdState::loading);
}

bool AdUnit::Show(std::string placement, Done done, float x, float y) {
  if (!IsReady()) return false;
  view_ = AdView{format_,
                 std::move(placement),
                 "Test ad",
                 settings_.countdownSeconds,
                 settings_.countdownSeconds <= 0,
                 settings_.rewarded,
                 x,
                 y};
  done_ = std::move(done);
  SetState(AdState::showing);
  shown.Raise();
  if (presenter_) presenter_->ShowAd(view_);
  if (!settings_.fullScreen && done_) std::exchange(done_, {})(true);
  return true;
}

void AdUnit::Close() {
  if (!IsShowing() || !settings_.fullScreen) return;
  if (!view_.canClose && !settings_.closeEarly) return;
  Finish(view_.secondsLeft <= 0);
}

void AdUnit::Hide() {
  if (!IsShowing() || settings_.fullScreen) return;
  if (presenter_) presenter_->HideAd(format_);
  SetState(AdState::empty);
  Load();
}

void AdUnit::Finish(bool completed) {
  if (presenter_) presenter_->HideAd(format_);
  SetState(AdState::empty);
  auto done = std::exchange(done_, {});
  Load();  // ready again a moment later
  if (done) done(completed);
}

void AdUnit::Tick(float realSeconds) {
  if (state_ == AdState::loading) {
    loadLeft_ -= realSeconds;
    if (loadLeft_ <= 0) SetState(noFill_ ? AdState::noFill : AdState::ready);
    return;
  }
  if (state_ == AdState::noFill && !noFill_) {
    Load();  // fill is back: try again
    return;
  }
  if (!IsShowing() || !settings_.fullScreen || view_.secondsLeft <= 0) return;
  const float before = std::ceil(view_.secondsLeft);
  view_.secondsLeft = std::max(0.0f, view_.secondsLeft - realSeconds);
  view_.canClose = view_.secondsLeft <= 0;
  if (presenter_ && std::ceil(view_.secondsLeft) != before) presenter_->ShowAd(view_);
  if (view_.canClose && !presenter_) Finish(true);
}

}  // namespace platform::sdk
