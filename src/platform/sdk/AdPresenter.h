#pragma once
#include <functional>
#include <string>

namespace platform::sdk {

enum class AdFormat { banner, interstitial, rewardedVideo, appOpenRewardedInterstitial, native, rectangle };
inline constexpr int kAdFormatCount = 6;
const char* AdFormatName(AdFormat format);

// What a screen draws for one test ad. Full-screen formats count down; the close button is live once
// canClose is set.
struct AdView {
  AdFormat format = AdFormat::interstitial;
  std::string placement;
  std::string label = "Test ad";
  float secondsLeft = 0;  // of the countdown
  bool canClose = false;
  bool rewarded = false;        // closing after the countdown earns the reward
  float x = 0, y = 0;           // native and rectangle: screen pixels, y from the top
  std::function<void()> close;  // the player's close; set by whoever shows the ad
  bool personalised = false;    // picked for the player: only with their consent to personalised ads
};

// The seam for the screen that shows test ads. ShowAd is called when an ad appears and again on each
// whole second of its countdown; the screen calls AdUnit::Close when the player taps close.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  virtual void ShowAd(const AdView& view) = 0;
  virtual void HideAd(AdFormat format) = 0;
};

}  // namespace platform::sdk
