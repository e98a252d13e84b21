/*
 * Builds the dialog for a purchase that falls short as a hidden layer and registers it as
 * ui.overlay.noMoneyDialog, which is how other code gets at it. A NoMoneyPanel on the layer holds
 * the amount label, the reward button and a watch. The video button pays through a SkipitButton,
 * whose reward event goes on to OfferService.
 */
#include "scenes/NoMoneyDialog.h"
#include "core/ui/ScreenParts.h"

#include <string>

#include "core/ui/SkipitButton.h"
#include "core/ui/UIManager.h"
#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/ui/kit/Kit.h"
#include "meta/offers/NoMoneyPanel.h"
#include "meta/offers/OfferService.h"

namespace scenes {

using namespace core::ui::parts;

namespace {
using meta::offers::NoMoneyPanel;

namespace kit = engine::ui::kit;
using engine::scene::Object;
using engine::scene::Ref;
using meta::offers::OfferService;

}  // namespace

Object& BuildNoMoneyDialog(Object& canvas, core::ui::UIManager& ui, core::ui::ShellHost& host) {
  Object& layer = kit::Screen(canvas, "NoMoneyDialog");
  Dim(layer);
  auto& panel = layer.Add<NoMoneyPanel>();
  Object& card = kit::Card(layer, "NoMoneyCard", {.spacing = 34});
  Keyed(kit::Title(card, "NOT ENOUGH COINS", {104, 150}), "common.noCoins");
  Picture(Place(card, "Coins", {0.5f, 0}, {220, 220}), "icons/coin.svg");
  // "+0" is a starting text; the real amount is written through panel.amount.
  panel.amount = Ref<engine::ui::Label>(&kit::Title(card, "+0", {110, 130, 0, kit::palette::coin, 9, false}));
  Keyed(kit::Text(card, "Watch a video and take these coins for free.",
                  {56, 150, 0, kit::palette::night, 0, true}),
        "noMoney.watch");

  auto& video = Keyed(kit::Button(card, "NoMoneyVideoButton", "FREE", kit::Style::video, {},
                                  {{620, 180}, 76, "icons/video.svg"}),
                      "common.free");
  auto& reward = video.object().Add<core::ui::SkipitButton>();
  reward.host = &host;
  reward.button = Ref<engine::ui::Button>(&video);
  // The layer is built once and can be opened again and again, so its reward must not be used up
  // by the first payment.
  reward.def = {.oneShot = false, .rewardId = "extraCoinsNoMoney"};
  // The bank's gift answers the shortfall, and closes this dialog as it pays.
  reward.Own(reward.OnReward.Subscribe([] {
    // The service is looked up when the reward arrives, not when the dialog is built, so the two
    // can be created in either order. With no service at that moment the call is skipped.
    if (auto* offers = OfferService::inst.Get()) offers->ExtraCoinRV();
  }));
  panel.reward = Ref<core::ui::SkipitButton>(&reward);

  Keyed(kit::Button(card, "NoMoneyCloseButton", "NO, THANKS", kit::Style::paper,
                    [l = Ref<Object>(&layer)] {
                      if (l) l->SetActive(false);
                    },
                    {{520, 150}, 60, ""}),
        "common.noThanks");

  // The watch reads 1 while the layer exists and is active, and 0 when it is hidden or gone.
  panel.watch = engine::base::Watch::Number(
      "ui.noMoneyDialog", [l = Ref<Object>(&layer)]() -> double { return l && l->activeSelf() ? 1 : 0; });
  layer.SetActive(false);
  ui.overlay.noMoneyDialog = Ref<Object>(&layer);
  return layer;
}

}  // namespace scenes
