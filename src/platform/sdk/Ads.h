#pragma once
#include <array>
#include <memory>

#include "platform/sdk/AdUnit.h"

namespace platform::sdk {

// One test ad unit per format, all loading from the start.
class Ads {
 public:
  Ads();
  AdUnit& Unit(AdFormat format) { return *units_[static_cast<size_t>(format)]; }
  void SetPresenter(AdPresenter* presenter);
  void SetNoFill(bool noFill);
  void Tick(float realSeconds);

  // Shows the banner now or, when none is loaded yet, as soon as one is; onDisplayed runs then.
  void ShowBanner(std::function<void()> onDisplayed);

 private:
  bool bannerWanted_ = false;
  std::function<void()> onBannerDisplayed_;
  std::array<std::unique_ptr<AdUnit>, kAdFormatCount> units_;
};

}  // namespace platform::sdk
