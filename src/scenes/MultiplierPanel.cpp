/*
 * Lays the win multiplier out on the win card and gives its moving parts to a MultiplierPanel
 * component on the UI manager's object. The cards are looked up by name, so they have to be on the
 * canvas before binding. BuildPanel makes the zones, the arrow and the stop button and fills the
 * panel's references as it goes. The finished box stays hidden, and the controller's data-loaded
 * event then arms the panel.
 */
#include "scenes/MultiplierPanel.h"
#include "core/ui/ScreenParts.h"

#include <array>

#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/AnalyticsController.h"
#include "core/services/OrvanePellix.h"
#include "core/ui/SkipitButton.h"
#include "core/ui/UIManager.h"
#include "engine/base/Log.h"
#include "engine/base/Watch.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Rect.h"
#include "engine/ui/kit/Kit.h"
#include "meta/offers/MultiplierPanel.h"
#include "meta/offers/RewardMultiplier.h"

namespace scenes {

using namespace core::ui::parts;

namespace {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
namespace rm = meta::offers::reward_multiplier;
using core::services::AnalyticsController;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Label;
using meta::offers::kPixelsPerDegree;
using meta::offers::kRewardId;
using meta::offers::kSegments;
using meta::offers::kStripHalf;
using meta::offers::MultiplierPanel;
using meta::offers::Segment;

Object& BuildPanel(Object& parent, MultiplierPanel& panel, core::ui::ShellHost& host) {
  Object& box = parent.CreateChild("Multiplier");
  box.Add<engine::ui::Rect>().size = {800, 290};
  Object& strip = Place(box, "Strip", {0.5f, 0}, {2 * kStripHalf * kPixelsPerDegree, 96}, {0, 60});
  // Segment bounds are angles around the strip's middle, while children are placed from its left
  // edge. Adding kStripHalf moves the origin: a zone that starts at -kStripHalf lands at x = 0,
  // and one that starts at 0 lands at half the strip's width.
  for (const Segment& s : kSegments) {
    const float w = (s.to - s.from) * kPixelsPerDegree;
    Object& seg = Place(strip, "Zone" + std::to_string(s.label), {0, 0.5f}, {w, 96},
                        {(s.from + kStripHalf) * kPixelsPerDegree, 0});
    // With the pivot on the left edge, the x given above is where the zone begins, not where its
    // middle lies.
    seg.Get<engine::ui::Rect>()->pivot = {0, 0.5f};
    auto& image = seg.Add<engine::ui::Image>();
    image.color = s.color;
    image.outlineWidth = 5;
    image.outlineColor = pal::outline;
    image.cornerRadius = 18;
    image.raycastTarget = false;
    auto& o = Place(seg, "Label", {0.5f, 0.5f}, {w - 8, 80});
    auto& label = o.Add<Label>("x1", 50);
    label.color = pal::night;
    label.shrinkToFit = true;
    label.minFontSize = 24;
    // The segment's label value is the index here, so the values must differ from each other and
    // stay below the size of labels; a repeated value would replace the earlier reference.
    panel.labels[static_cast<size_t>(s.label)] = Ref<Label>(&label);
  }
  Object& arrow = Place(box, "Arrow", {0.5f, 0}, {64, 64}, {0, 0});
  Picture(arrow, "icons/arrow-down.svg");
  panel.arrow = Ref<engine::ui::Rect>(arrow.Get<engine::ui::Rect>());
  auto& stop = Keyed(
      kit::Button(box, "MultiplierButton", "", kit::Style::video, {}, {{520, 130}, 62, "icons/video.svg"}),
      "multiplier.stop");
  stop.object().Get<engine::ui::Rect>()->At({0.5f, 1}, {520, 130});
  auto& reward = stop.object().Add<core::ui::SkipitButton>();
  reward.host = &host;
  reward.button = Ref<engine::ui::Button>(&stop);
  reward.def = {.oneShot = true, .rewardId = kRewardId};
  panel.accept = Ref<core::ui::SkipitButton>(&reward);
  return box;
}

}  // namespace

void BindMultiplier(core::controller::GameController& gc, core::ui::UIManager& ui,
                    core::ui::ShellHost& host) {
  Object& canvas = ui.object();
  auto& panel = canvas.Add<MultiplierPanel>();
  panel.host = &host;
  panel.ui = Ref<core::ui::UIManager>(&ui);
  panel.winCard = Ref<Object>(canvas.FindDeep("WinCard"));
  panel.rankUpCard = Ref<Object>(canvas.FindDeep("RankUpCard"));
  // With no win card there is nothing to hang the strip on. The component then stays on the canvas
  // without a container, and the listener that would arm it is not added.
  if (!panel.winCard) return;
  panel.container = Ref<Object>(&BuildPanel(*panel.winCard, panel, host));
  panel.container->SetActive(false);
  // The record's wins at scene start decide, before this round's win is counted.
  panel.Listen(gc.OnDataLoaded, [&panel, g = Ref<core::controller::GameController>(&gc)] {
    // The controller is tested when the event fires, so one that has gone by then is skipped.
    if (g) panel.Arm(*g);
  });
}

}  // namespace scenes
