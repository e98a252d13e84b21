#pragma once
#include <array>

#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "platform/sdk/AdPresenter.h"

namespace engine::scene {
class Object;
}
namespace platform::sdk {
class Ads;
}

namespace scenes::sdk {

// Draws the SDK's test ads on its object (a full-screen box of the SDK canvas): the banner as a strip
// along the bottom, native and rectangle ads as squares where the game placed them, and the full-screen
// formats over everything with their countdown, whether it was picked for the player, and close button
// ("AdCloseButton"). Closing goes back to
// the ad unit, which reports the result to whoever showed the ad.
class AdScreen : public engine::scene::Comp<AdScreen>, public platform::sdk::AdPresenter {
 public:
  static constexpr float kBannerHeight = 150;  // design units; the strip takes no taps
  static constexpr float kSquareSide = 480;    // native and rectangle ads, design units

  AdScreen() = default;
  AdScreen(const AdScreen&) = delete;  // a presenter is registered by address: never cloned

  // Presents these units' ads from now until this component is destroyed.
  void Present(platform::sdk::Ads& ads);

  void ShowAd(const platform::sdk::AdView& view) override;
  void HideAd(platform::sdk::AdFormat format) override;
  void OnDestroy() override;

 private:
  void BuildSlots();
  static void ReserveBannerStrip(bool shown);
  engine::scene::Object& BuildFullScreen(engine::scene::Object& slot, const platform::sdk::AdView& view);
  static void UpdateFullScreen(engine::scene::Object& shown, const platform::sdk::AdView& view);
  static engine::scene::Object& BuildBanner(engine::scene::Object& slot, const platform::sdk::AdView& view);
  engine::scene::Object& BuildSquare(engine::scene::Object& slot, const platform::sdk::AdView& view);

  platform::sdk::Ads* ads_ = nullptr;
  // One shown view per format; the slots keep full-screen formats above the banner and squares.
  std::array<engine::scene::Ref<engine::scene::Object>, platform::sdk::kAdFormatCount> views_;
  std::array<engine::scene::Ref<engine::scene::Object>, platform::sdk::kAdFormatCount> slots_;
  int personalisedShown_ = -1;         // the full-screen ad up now: 1 personalised, 0 not, -1 none
  engine::base::Watch::Handle watch_;  // "ad.personalised", for test tools
};

}  // namespace scenes::sdk
