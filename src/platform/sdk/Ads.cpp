/*
 * Owns the units and passes settings, loads and ticks on to them. It adds one thing of its own: a
 * banner request made too early is remembered, and Tick retries it once the banner is ready.
 */
#include "platform/sdk/Ads.h"

namespace platform::sdk {

Ads::Ads() {
  // Unit() indexes by enum value, so the formats must run from 0 without gaps and kAdFormatCount
  // must match them.
  for (int i = 0; i < kAdFormatCount; ++i) {
    const auto format = static_cast<AdFormat>(i);
    units_[i] = std::make_unique<AdUnit>(format, AdFormatSettings::For(format));
  }
}

void Ads::SetPresenter(AdPresenter* presenter) {
  presenter_ = presenter;
  for (auto& u : units_) u->SetPresenter(presenter);
}

void Ads::SetSource(AdSource* source) {
  for (AdFormat format : {AdFormat::interstitial, AdFormat::rewardedVideo}) Unit(format).UseSource(source);
}

void Ads::SetAnalytics(AnalyticsManager* analytics, const std::string& idPrefix) {
  for (auto& u : units_) u->SetAnalytics(analytics, idPrefix);
}

void Ads::SetPersonalisation(const std::function<bool()>& allowed) {
  for (auto& u : units_) u->SetPersonalisation(allowed);
}

void Ads::LoadAll() {
  for (auto& u : units_) u->Load();
}

void Ads::SetNoFill(bool noFill) {
  for (auto& u : units_) u->SetNoFill(noFill);
}

void Ads::Tick(float realSeconds) {
  for (auto& u : units_) u->Tick(realSeconds);
  // The stored callback is taken out first, as ShowBanner may store it again.
  if (bannerWanted_ && Unit(AdFormat::banner).IsReady()) ShowBanner(std::exchange(onBannerDisplayed_, {}));
}

void Ads::ShowBanner(std::function<void()> onDisplayed) {
  AdUnit& banner = Unit(AdFormat::banner);
  // On success Show runs the callback before returning; on failure it is kept, replacing one
  // already waiting.
  bannerWanted_ = !banner.Show("banner", [onDisplayed](bool) {
    if (onDisplayed) onDisplayed();
  });
  if (bannerWanted_) onBannerDisplayed_ = std::move(onDisplayed);
}

}  // namespace platform::sdk
