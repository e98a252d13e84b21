#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"
#include "platform/sdk/Sdk.h"

namespace meta::liveops {

using platform::sdk::AdFormat;

// While its object is active, the SDK's native ad covers it: the SDK puts the ad's top left corner at
// the point given, and this object is the ad's size. An object made active during a frame has no box
// until the next layout, and an ad still loading is shown once it is ready.
struct NativeAdView : engine::scene::Comp<NativeAdView> {
  static platform::sdk::AdUnit& Unit() { return platform::sdk::Sdk::Get().ads.Unit(AdFormat::native); }
  void OnEnable() override { TryShow(); }
  void Update(float) override {
    if (!Unit().IsShowing()) TryShow();
  }
  void OnDisable() override { Unit().Hide(); }
  void TryShow() {
    const auto* rect = object().Get<engine::ui::Rect>();
    if (!rect || rect->box().Empty() || !Unit().IsReady()) return;
    const glm::vec2 at = rect->PixelBox().min;
    Unit().Show("Native Square", {}, at.x, at.y);
  }
};

}  // namespace meta::liveops
