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
  Object& card = kit::Card(layer, {.name = "NoMoneyCard", .spacing = 34});
  kit::Title(card, {.key = "common.noCoins", .size = 104});
  Picture(Place(card, {.name = "Coins", .anchor = {0.5f, 0}, .size = {220, 220}}), "icons/coin.svg");
  panel.amount = Ref<engine::ui::Label>(
      &kit::Title(card, {.text = "+0", .height = 130, .color = kit::palette::coin, .wrap = false}));
  kit::Text(card, {.key = "noMoney.watch", .size = 56, .height = 150});

  auto& video = kit::Button(card, {.name = "NoMoneyVideoButton",
                                   .key = "common.free",
                                   .style = kit::Style::video,
                                   .icon = "icons/video.svg"});
  auto& reward = video.object().Add<core::ui::SkipitButton>();
  reward.host = &host;
  reward.button = Ref<engine::ui::Button>(&video);
  reward.def = {.oneShot = false, .rewardId = "extraCoinsNoMoney"};
  // The bank's gift answers the shortfall, and closes this dialog as it pays.
  reward.Own(reward.OnReward.Subscribe([] {
    if (auto* offers = OfferService::inst.Get()) offers->ExtraCoinRV();
  }));
  panel.reward = Ref<core::ui::SkipitButton>(&reward);

  kit::Button(card, {.name = "NoMoneyCloseButton",
                     .key = "common.noThanks",
                     .style = kit::Style::paper,
                     .onClick =
                         [l = Ref<Object>(&layer)] {
                           if (l) l->SetActive(false);
                         },
                     .size = {520, 150},
                     .fontSize = 60});

  panel.watch = engine::base::Watch::Number(
      "ui.noMoneyDialog", [l = Ref<Object>(&layer)]() -> double { return l && l->activeSelf() ? 1 : 0; });
  layer.SetActive(false);
  ui.overlay.noMoneyDialog = Ref<Object>(&layer);
  return layer;
}

}  // namespace scenes
