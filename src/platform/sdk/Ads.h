#pragma once
#include <array>
#include <memory>

#include "platform/sdk/AdUnit.h"

namespace platform::sdk {

// One ad unit per format: test ads, or an outside source's for the full-screen formats. Nothing loads
// before LoadAll.
class Ads {
 public:
  Ads();
  AdUnit& Unit(AdFormat format) { return *units_[static_cast<size_t>(format)]; }
  void SetPresenter(AdPresenter* presenter);
  AdPresenter* Presenter() const { return presenter_; }
  void SetNoFill(bool noFill);
  // The interstitial and rewarded units serve this source's ads from their next Load (null: the test
  // ads again). The source must outlive its use.
  void SetSource(AdSource* source);
  void SetAnalytics(AnalyticsManager* analytics, const std::string& idPrefix);
  // Asked at every show, so a changed consent holds from the next ad on.
  void SetPersonalisation(const std::function<bool()>& allowed);
  // Loads every unit that is empty.
  void LoadAll();
  void Tick(float realSeconds);

  // Shows the banner now or, when none is loaded yet, as soon as one is; onDisplayed runs then.
  void ShowBanner(std::function<void()> onDisplayed);

 private:
  AdPresenter* presenter_ = nullptr;
  bool bannerWanted_ = false;
  std::function<void()> onBannerDisplayed_;
  std::array<std::unique_ptr<AdUnit>, kAdFormatCount> units_;
};

}  // namespace platform::sdk
