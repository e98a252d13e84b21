/*
 * Creates the web page component and the layer shown around its window, then connects the two. The
 * page gets the status label and the whole layer, and the close button calls back into the page.
 * The layer starts hidden on a canvas that stays active. Two watched numbers report whether the
 * page is open and its state.
 */
#include "scenes/WebPage.h"
#include "core/ui/ScreenParts.h"

#include "core/controller/GameController.h"
#include "core/controller/SampleWebView.h"
#include "core/ui/WebPageWatch.h"
#include "engine/base/Watch.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/kit/Kit.h"
#include "scenes/sdk/AdScreen.h"

namespace scenes {

using namespace core::ui::parts;

namespace {
using core::ui::WebPageWatch;

namespace kit = engine::ui::kit;
using core::controller::SampleWebView;
using engine::scene::Object;
using engine::scene::Ref;

// The page's margins are window pixels at the 540-wide window: design units are twice that.
constexpr float kTopBand = 2.0f * SampleWebView::kMargins[1];
// Index 1 is the top margin, 3 the bottom, 0 and 2 the sides. A bottom margin of 100 pixels would
// make a band of 200 units.
constexpr float kBottomBand = 2.0f * SampleWebView::kMargins[3];

Object& BuildStatusLayer(Object& canvas, SampleWebView& page) {
  Object& layer = kit::Screen(canvas, "WebPageLayer");
  // Its frame matches the page window's margins, and its close button clears the banner on its own.
  layer.Get<engine::ui::SafeArea>()->clearsReserved = false;
  Dim(layer);
  Object& top = Place(layer, "WebPageTop", {0.5f, 0}, {1080, kTopBand});
  kit::Fill(top, kit::palette::night, 0);
  Keyed(TextBox(top, "WebPageTitle", "SPONSORED PAGE", 64, {0.5f, 0.5f}, {1000, 90}, {0, -30}),
        "webpage.title");
  auto& status = TextBox(top, "WebPageStatus", "", 40, {0.5f, 0.5f}, {1000, 60}, {0, 50}, kit::palette::coin);
  page.statusText = Ref<engine::ui::Label>(&status);

  Object& frame = layer.CreateChild("WebPageFrame");
  frame.Add<engine::ui::Rect>().Fill(2.0f * SampleWebView::kMargins[0], kTopBand,
                                     2.0f * SampleWebView::kMargins[2], kBottomBand);
  kit::Fill(frame, kit::palette::paper, 40, 6);
  Keyed(TextBox(frame, "WebPageWaiting", "The page opens in a window of its own", 60, {0.5f, 0.5f},
                {900, 120}, {}, kit::palette::night),
        "webpage.waiting");

  // With a banner of height B along the bottom, the middle of what is left lies B / 2 above the
  // band's centre, hence the slot's offset.
  Object& bottom = Place(layer, "WebPageBottom", {0.5f, 1}, {1080, kBottomBand});
  kit::Fill(bottom, kit::palette::night, 0);
  // Clear of the banner that the SDK may keep along the bottom.
  Object& slot =
      Place(bottom, "WebPageCloseSlot", {0.5f, 0.5f}, {620, 180}, {0, -sdk::AdScreen::kBannerHeight / 2});
  Keyed(kit::Button(slot, "WebPageCloseButton", "CLOSE", kit::Style::enemy,
                    [p = Ref<SampleWebView>(&page)] {
                      // The button holds a Ref and tests it, so a press after the page is gone
                      // does nothing.
                      if (p) p->CloseWebView();
                    }),
        "common.close");
  return layer;
}

}  // namespace

void BindWebPage(engine::scene::Scene& scene, core::controller::GameController& gc) {
  Object& canvas = scene.Create("WebPageCanvas");
  canvas.Add<engine::ui::Canvas>().sortOrder = 80;  // over the game and its pop-ups, under the offline gate
  auto& page = scene.Create("SampleWebView").Add<SampleWebView>();
  gc.hooks.webPage.Bind(page);
  Object& layer = BuildStatusLayer(canvas, page);
  page.statusCanvas = Ref<Object>(&layer);
  layer.SetActive(false);
  // The watch sits on the canvas and not on the layer, which is inactive at the start.
  auto& watch = canvas.Add<WebPageWatch>();
  watch.open = engine::base::Watch::Number(
      "webpage.open", [p = Ref<SampleWebView>(&page)] { return p && p->IsOpen() ? 1.0 : 0.0; });
  // A missing page reads as -1 here, but as 0 in the open number, the same as a closed one.
  watch.state = engine::base::Watch::Number("webpage.state", [p = Ref<SampleWebView>(&page)] {
    return p ? static_cast<double>(p->State()) : -1.0;
  });
}

}  // namespace scenes
