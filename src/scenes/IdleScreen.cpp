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

constexpr float kSquare = sdk::AdScreen::kSquareSide;  // design units

void BuildInactivity(Object& canvas) {
  Object& layer = kit::Screen(canvas, "InactivityLayer");
  auto& group = layer.Add<engine::ui::Group>();  // hidden: see-through, and letting taps through
  group.alpha = 0;
  group.interactable = false;
  group.blocksRaycasts = false;
  Dim(layer);
  TextBox(layer, {.name = "InactivityTitle",
                  .key = "idle.title",
                  .size = 110,
                  .box = {1000, 160},
                  .position = {0, -kSquare / 2 - 160}});
  Object& slot = Place(layer, {.name = "InactivityScreen", .size = glm::vec2(kSquare)});
  auto& controller = slot.Add<InactivityScreenController>();
  Object& bottom =
      Place(layer, {.name = "InactivityBottom", .size = {700, 200}, .position = {0, kSquare / 2 + 180}});
  auto& close = kit::Button(bottom, {.name = "InactivityCloseButton",
                                     .key = "common.continue",
                                     .style = kit::Style::go,
                                     .onClick = [c = Ref<InactivityScreenController>(&controller)] {
                                       if (c) c->Hide();
                                     }});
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
  Object& holder = Place(canvas, {.name = "NativeSquare", .size = glm::vec2(kSquare)});
  auto& square = holder.Add<NativeSquareController>();
  Object& view = Place(holder, {.name = "NativeAdView", .size = glm::vec2(kSquare)});
  view.SetActive(false);  // hidden when made
  view.Add<NativeAdView>();
  square.nativeAd = Ref<Object>(&view);
  auto& watch = canvas.Add<NativeWatch>();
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
