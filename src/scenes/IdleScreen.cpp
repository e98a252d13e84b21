/*
 * Builds one canvas carrying two square surfaces: an idle layer with a title, a controller's slot
 * and a continue button, and a separate native ad view that starts inactive. Each part also adds a
 * watch component to the canvas, which publishes its state as 1 or 0. The callbacks hold a Ref and
 * test it first, so with an empty Ref a tap does nothing and a watch reads 0.
 */
#include "scenes/IdleScreen.h"
#include "core/ui/ScreenParts.h"

#include "engine/base/Watch.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/kit/Kit.h"
#include "meta/liveops/IdleWatch.h"
#include "meta/liveops/InactivityScreenController.h"
#include "meta/liveops/NativeAdView.h"
#include "meta/liveops/NativeSquareController.h"
#include "meta/liveops/NativeWatch.h"
#include "platform/sdk/Sdk.h"
#include "scenes/sdk/AdScreen.h"

namespace scenes {

using namespace core::ui::parts;

namespace {
using meta::liveops::IdleWatch;
using meta::liveops::NativeAdView;
using meta::liveops::NativeWatch;

namespace kit = engine::ui::kit;
using engine::scene::Object;
using engine::scene::Ref;
using meta::liveops::InactivityScreenController;
using meta::liveops::NativeSquareController;
using platform::sdk::AdFormat;

// Sizes the slot, the holder and the ad view alike, and the title and button offsets are derived
// from it, so they move with it.
constexpr float kSquare = sdk::AdScreen::kSquareSide;  // design units

void BuildInactivity(Object& canvas) {
  Object& layer = kit::Screen(canvas, "InactivityLayer");
  auto& group = layer.Add<engine::ui::Group>();  // hidden: see-through, and letting taps through
  group.alpha = 0;
  group.interactable = false;
  group.blocksRaycasts = false;
  Dim(layer);
  Keyed(TextBox(layer, "InactivityTitle", "TAKE A BREATH", 110, {0.5f, 0.5f}, {1000, 160},
                {0, -kSquare / 2 - 160}),
        "idle.title");
  Object& slot = Place(layer, "InactivityScreen", {0.5f, 0.5f}, glm::vec2(kSquare));
  // Made before the button, whose callback captures it; the layer and the button are handed over
  // once both exist.
  auto& controller = slot.Add<InactivityScreenController>();
  // The centre lies 180 past the square's edge and the box is 200 high, leaving a gap of 180 - 100
  // = 80; the title keeps the same gap, 160 - 80.
  Object& bottom = Place(layer, "InactivityBottom", {0.5f, 0.5f}, {700, 200}, {0, kSquare / 2 + 180});
  auto& close = Keyed(kit::Button(bottom, "InactivityCloseButton", "CONTINUE", kit::Style::go,
                                  [c = Ref<InactivityScreenController>(&controller)] {
                                    if (c) c->Hide();
                                  }),
                      "common.continue");
  controller.root = Ref<Object>(&layer);
  controller.button = Ref<Object>(&close.object());
  auto& watch = canvas.Add<IdleWatch>();
  watch.showing = engine::base::Watch::Number(
      "idle.showing",
      [c = Ref<InactivityScreenController>(&controller)] { return c && c->IsShowing() ? 1.0 : 0.0; });
  watch.covered = engine::base::Watch::Number(
      "idle.covered",
      [c = Ref<InactivityScreenController>(&controller)] { return c && c->IsCovered() ? 1.0 : 0.0; });
}

void BuildNativeSquare(Object& canvas) {
  Object& holder = Place(canvas, "NativeSquare", {0.5f, 0.5f}, glm::vec2(kSquare));
  auto& square = holder.Add<NativeSquareController>();
  Object& view = Place(holder, "NativeAdView", {0.5f, 0.5f}, glm::vec2(kSquare));
  view.SetActive(false);  // hidden when made
  view.Add<NativeAdView>();
  square.nativeAd = Ref<Object>(&view);
  auto& watch = canvas.Add<NativeWatch>();
  // Unit() is reached through the class, not this view, so the view's own state is tested too; an
  // inactive parent also gives 0.
  watch.showing = engine::base::Watch::Number("native.showing", [v = Ref<Object>(&view)] {
    return v && v->ActiveInHierarchy() && NativeAdView::Unit().IsShowing() ? 1.0 : 0.0;
  });
}

}  // namespace

void BuildIdleScreen(engine::scene::Scene& scene) {
  Object& canvas = scene.Create("IdleCanvas");
  canvas.Add<engine::ui::Canvas>().sortOrder = 70;  // over the menus, under the pop-ups of offers and gates
  BuildInactivity(canvas);
  BuildNativeSquare(canvas);
}

}  // namespace scenes
