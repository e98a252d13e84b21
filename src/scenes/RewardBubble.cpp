/*
 * Builds the reward bubble's parts and hands them to a BubbleView, which does the running. The
 * bubble lies in a band on the drawing layer, while the view and the coin burst belong to the
 * canvas. A tap goes from the button to the view's Tap, and two watches report the view's state.
 */
#include "scenes/RewardBubble.h"
#include "core/ui/ScreenParts.h"

#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

#include "core/config/RemoteConfigsLoader.h"
#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/OrvanePellix.h"
#include "core/services/Taptic.h"
#include "core/ui/UIManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Watch.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/kit/Kit.h"
#include "meta/offers/BubbleCadence.h"
#include "meta/offers/BubbleView.h"
#include "meta/upgrades/UpgradeService.h"
#include "meta/widgets/RewardFlights.h"
#include "platform/prefs/Preferences.h"

namespace scenes {

using namespace core::ui::parts;

namespace {

namespace pal = engine::ui::kit::palette;
using core::controller::GameController;
using core::services::OrvanePellix;
using engine::scene::Object;
using engine::scene::Ref;
using meta::offers::BubbleView;
using meta::offers::kBounds;
using meta::offers::kBoundsFoot;
using meta::offers::kRadius;
}  // namespace

void BindRewardBubble(GameController& gc, core::ui::UIManager& ui) {
  // With no drawing layer nothing is built: no view, no coin burst and no watches.
  if (!ui.layers.draw) return;
  Object& band = Place(*ui.layers.draw, "BubbleBounds", {0.5f, 1}, kBounds, {0, -kBoundsFoot});
  // The side is twice kRadius and the corner radius below is kRadius, so the square face is drawn
  // as a circle.
  Object& bubble = Place(band, "RewardBubble", {0.5f, 0.5f}, glm::vec2(2 * kRadius));
  auto& face = bubble.Add<engine::ui::Image>();
  face.color = pal::video;
  face.cornerRadius = kRadius;
  face.outlineWidth = 8;
  face.outlineColor = pal::outline;
  auto& button = bubble.Add<engine::ui::Button>();
  Picture(Place(bubble, "Coin", {0.5f, 0}, {76, 76}, {0, 18}), "icons/coin.svg");
  Object& amount = Place(bubble, "Value", {0.5f, 1}, {150, 60}, {0, -22});
  auto& label = amount.Add<engine::ui::Label>("+0", 56);
  label.color = pal::white;
  label.outlineWidth = 8;
  label.outlineColor = pal::outline;
  label.shrinkToFit = true;
  label.minFontSize = 24;
  Object& video = Place(bubble, "Video", {1, 0}, {60, 60}, {0, 6});
  video.Get<engine::ui::Rect>()->overlay = true;  // a badge on the bubble's rim
  Picture(video, "icons/video.svg");
  // Starts hidden; the view gets a Ref to the bubble below and can switch it on.
  bubble.SetActive(false);
  auto& view = ui.object().Add<BubbleView>();  // on the canvas: it watches the drawing screen come and go
  view.gc = Ref<GameController>(&gc);
  view.ui = Ref<core::ui::UIManager>(&ui);
  view.bubble = Ref<Object>(&bubble);
  view.rect = Ref<engine::ui::Rect>(bubble.Get<engine::ui::Rect>());
  view.face = Ref<engine::ui::Image>(&face);
  view.value = Ref<engine::ui::Label>(&label);
  // Over the top panel too, so the coins land on the counter; lets taps through.
  Object& burst = ui.object().CreateChild("BubbleCoins");
  burst.Add<engine::ui::Rect>().Fill();
  Picture(Place(burst, "Coin", {0, 0}, {72, 72}), "icons/coin.svg");
  auto& coins = burst.Add<meta::widgets::CoinAnimScript>();
  // The counter is searched for by name at any depth of the top panel. If the panel or the counter
  // is missing, endPos stays unset.
  if (Object* counter = ui.overlay.topPanel ? ui.overlay.topPanel->FindDeep("Coins") : nullptr)
    coins.endPos = Ref<engine::ui::Rect>(counter->Get<engine::ui::Rect>());
  view.burst = Ref<meta::widgets::CoinAnimScript>(&coins);
  // The button owns the subscription, so it lasts no longer than the button. The Ref covers the
  // other case, a view that goes first.
  button.Own(button.onClick.Subscribe([v = Ref<BubbleView>(&view)] {
    if (v) v->Tap();
  }));
  // Both watches read 0 after the view is gone.
  view.watch = engine::base::Watch::Number(
      "bubble.shown", [v = Ref<BubbleView>(&view)]() -> double { return v && v->shown ? 1 : 0; });
  view.passWatch = engine::base::Watch::Number(
      "bubble.passesTouch", [v = Ref<BubbleView>(&view)]() -> double { return v && v->passesTouch ? 1 : 0; });
}

}  // namespace scenes
