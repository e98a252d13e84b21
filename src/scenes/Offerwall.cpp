#include "scenes/Offerwall.h"
#include "core/ui/ScreenParts.h"
#include "scenes/SideColumn.h"

#include "battle/carts/SkinCatalog.h"
#include "core/services/HyperLinkOpener.h"
#include "core/ui/UIManager.h"
#include "engine/base/Watch.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/kit/Kit.h"
#include "meta/offerwall/AlmediaContent.h"
#include "meta/offerwall/AlmediaManager.h"
#include "meta/offerwall/OfferwallWatches.h"

namespace scenes {

using namespace core::ui::parts;

namespace {
using meta::offerwall::OfferwallWatches;

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using engine::scene::Object;
using engine::scene::Ref;
using meta::offerwall::AlmediaManager;

// A dimmed full-screen layer for one card, hidden.
Object& Popup(Object& canvas, const char* name) {
  Object& layer = kit::Screen(canvas, name);
  Dim(layer);
  layer.SetActive(false);
  return layer;
}

std::function<void()> Call(AlmediaManager& manager, void (AlmediaManager::*method)()) {
  return [m = Ref<AlmediaManager>(&manager), method] {
    if (m) (m.Get()->*method)();
  };
}

std::string HatPicture(int index) {
  const auto& hats = battle::carts::SkinCatalog::Get().Of(battle::carts::SkinType::hat);
  return index >= 0 && index < static_cast<int>(hats.size()) ? hats[static_cast<size_t>(index)].icon : "";
}

Object& BuildWindow(Object& canvas, AlmediaManager& m, int coins, const std::string& terms) {
  Object& layer = Popup(canvas, "OfferwallWindow");
  Object& card = kit::Card(layer, {.name = "OfferwallCard", .spacing = 30});
  kit::Title(card, {.key = "offerwall.title", .size = 100, .height = 140});
  kit::Text(card, {.key = "offerwall.ask", .size = 56, .height = 170});
  kit::Amount(card, {.name = "OfferwallCoins",
                     .icon = "icons/coin.svg",
                     .value = std::to_string(coins),
                     .size = {360, 110}});
  kit::Button(card, {.name = "OfferwallLinkButton",
                     .key = "offerwall.link",
                     .style = kit::Style::go,
                     .onClick = Call(m, &AlmediaManager::OpenGeneratedLink)});
  if (!terms.empty()) {
    auto& label = kit::Text(card, {.text = "<link=\"" + terms + "\">" + Tr("offerwall.terms") + "</link>",
                                   .size = 44,
                                   .height = 120,
                                   .color = pal::ink,
                                   .wrap = false});
    label.object().name = "OfferwallTerms";
    label.object().Add<core::services::HyperLinkOpener>();
  }
  kit::Button(card, {.name = "OfferwallCloseButton",
                     .key = "offerwall.notNow",
                     .style = kit::Style::night,
                     .onClick = Call(m, &AlmediaManager::CloseWindow),
                     .size = {520, 140},
                     .fontSize = 60});
  return layer;
}

Object& BuildReward(Object& canvas, AlmediaManager& m, int coins, const std::string& hat) {
  Object& layer = Popup(canvas, "OfferwallReward");
  Object& card = kit::Card(layer, {.name = "OfferwallRewardCard", .spacing = 30});
  kit::Title(card, {.key = "offerwall.linked", .size = 100, .height = 140});
  Object& hatSlot = Place(card, {.name = "Hat", .size = {260, 260}});
  Backing(hatSlot, pal::ink, 40, 6);
  if (!hat.empty()) Picture(Place(hatSlot, {.name = "Picture", .size = {220, 220}}), hat);
  kit::Amount(card, {.name = "OfferwallRewardCoins",
                     .icon = "icons/coin.svg",
                     .value = std::to_string(coins),
                     .size = {380, 120},
                     .fontSize = 68});
  kit::Button(card, {.name = "OfferwallClaimButton",
                     .key = "offerwall.claim",
                     .style = kit::Style::go,
                     .onClick = Call(m, &AlmediaManager::ClaimReward)});
  return layer;
}

Object& BuildNotice(Object& canvas, AlmediaManager& m) {
  Object& layer = Popup(canvas, "OfferwallNotice");
  Object& card = kit::Card(layer, {.name = "OfferwallNoticeCard", .spacing = 30});
  kit::Title(card, {.key = "offerwall.notLinked", .size = 100, .height = 140});
  kit::Text(card, {.key = "offerwall.finish", .size = 56, .height = 170});
  kit::Button(card, {.name = "OfferwallNoticeButton",
                     .key = "common.ok",
                     .style = kit::Style::ink,
                     .onClick = Call(m, &AlmediaManager::ClosePopup)});
  return layer;
}

engine::base::Watch::Handle Shown(const char* name, Object& o) {
  return engine::base::Watch::Number(name,
                                     [r = Ref<Object>(&o)] { return r && r->activeSelf() ? 1.0 : 0.0; });
}

}  // namespace

void BindOfferwall(engine::scene::Scene& scene, core::controller::GameController& gc,
                   core::ui::UIManager& ui) {
  (void)gc;
  const auto content = meta::offerwall::AlmediaContent::Load();
  Object& canvas = ui.object();
  auto& manager = scene.Create("AlmediaManager").Add<AlmediaManager>();
  manager.def = content.reward;
  manager.linkPage = content.linkPage;
  manager.offerId = content.offerId;
  Object& window = BuildWindow(canvas, manager, content.reward.rewardCoins, content.termsPage);
  Object& reward =
      BuildReward(canvas, manager, content.reward.rewardCoins, HatPicture(content.reward.rewardHatIndex));
  Object& notice = BuildNotice(canvas, manager);
  manager.windowObjects = {Ref<Object>(&window)};
  manager.rewardWindow = Ref<Object>(&reward);
  manager.notLinkedWindow = Ref<Object>(&notice);
  if (ui.layers.draw) {
    auto& button = kit::Button(LeftSlot(*ui.layers.draw, "OfferwallSlot", {140, 140}),
                               {.name = "OfferwallButton",
                                .style = kit::Style::coin,
                                .onClick = Call(manager, &AlmediaManager::OpenWindow),
                                .size = {140, 140},
                                .fontSize = 40,
                                .icon = "icons/gift.svg"});
    button.object().SetActive(false);
    manager.buttonObjects = {Ref<Object>(&button.object())};
  }
  auto& watches = manager.object().Add<OfferwallWatches>();
  watches.window = Shown("offerwall.window", window);
  watches.reward = Shown("offerwall.reward", reward);
  watches.notice = Shown("offerwall.notice", notice);
  if (!manager.buttonObjects.empty())
    watches.button = Shown("offerwall.button", *manager.buttonObjects.front());
}

}  // namespace scenes
