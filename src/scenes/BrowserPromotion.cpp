#include "scenes/BrowserPromotion.h"
#include "core/ui/ScreenParts.h"

#include "core/controller/GameController.h"
#include "core/ui/UIManager.h"
#include "engine/base/Watch.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/kit/Kit.h"
#include "meta/browserpromo/GoogleChromePromotionBehaviour.h"
#include "meta/browserpromo/Texts.h"
#include "seasonal/ui/SeasonalEventsFlow.h"

namespace scenes {

using namespace core::ui::parts;

namespace {
using meta::browserpromo::DefaultTexts;
using meta::browserpromo::Texts;

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using core::services::GoogleChromePromotionLocalisation;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Label;
using meta::browserpromo::GoogleChromePromotionBehaviour;
using Behaviour = GoogleChromePromotionBehaviour;

// The texts that the remote configuration may replace, in the player's language.

std::function<void()> Call(Behaviour& b, void (Behaviour::*method)()) {
  return [r = Ref<Behaviour>(&b), method] {
    if (r) (r.Get()->*method)();
  };
}

Label& ButtonText(engine::ui::Button& button) { return *button.object().GetInChildren<Label>(true); }

Object& Screen(Object& canvas, const char* name) {
  Object& layer = kit::Screen(canvas, name);
  Dim(layer);
  layer.SetActive(false);
  return layer;
}

void BuildBrowserPromotion(engine::scene::Scene& scene);

// Whether one of the seasonal event's dialogs stands open: the banner waits for it to close, so that two
// dialogs never show at once. The flow is looked up once and kept.
bool SeasonalDialogOpen(Ref<seasonal::ui::SeasonalEventsFlow>& flow) {
  if (!flow) {
    auto& engine = engine::scene::Engine::Get();
    auto* found = engine.Persistent().FindComponent<seasonal::ui::SeasonalEventsFlow>();
    if (!found && engine.HasActive())
      found = engine.Active().FindComponent<seasonal::ui::SeasonalEventsFlow>();
    if (!found) return false;
    flow = Ref<seasonal::ui::SeasonalEventsFlow>(found);
  }
  for (const auto& popup : {flow->Intro(), flow->Board(), flow->Offer()})
    if (popup && popup->ActiveInHierarchy()) return true;
  return false;
}

}  // namespace

void BindBrowserPromotion(engine::scene::Scene& scene, core::controller::GameController& gc,
                          core::ui::UIManager& ui) {
  BuildBrowserPromotion(scene);
  auto* b = Behaviour::Instance();
  if (!b) return;
  b->bannerAllowed = [g = Ref<core::controller::GameController>(&gc), u = Ref<core::ui::UIManager>(&ui),
                      flow = Ref<seasonal::ui::SeasonalEventsFlow>()]() mutable {
    return g && u && g->State() == core::controller::States::draw && u->layers.draw &&
           u->layers.draw->activeSelf() && !(u->layers.settings && u->layers.settings->activeSelf()) &&
           !SeasonalDialogOpen(flow);
  };
}

namespace {

void BuildBrowserPromotion(engine::scene::Scene& scene) {
  if (Behaviour::Instance()) return;
  const auto t = DefaultTexts();
  Object& canvas = scene.Create("BrowserPromotionCanvas");
  canvas.SetActive(false);                          // wakes once wired: a ready SDK shows the banner at once
  canvas.Add<engine::ui::Canvas>().sortOrder = 80;  // over the game, under the offline gate
  auto& texts = canvas.Add<Texts>();
  auto& b = canvas.Add<Behaviour>();
  using L = GoogleChromePromotionLocalisation;
  auto text = [&texts](std::string L::*field, Label& label) {
    texts.labels.emplace_back(field, Ref<Label>(&label));
  };

  // The banner: a low strip above the tab bar, with its own close beside the install button, so that
  // most of the paper stays free for drawing.
  Object& bannerRoot = kit::Screen(canvas, "PromoBannerLayer");
  Object& banner = kit::Card(bannerRoot, {.name = "PromoBanner",
                                          .size = {1000, 0},
                                          .anchor = {0.5f, 0.86f},
                                          .spacing = 12,
                                          .padding = {40, 40, 30, 44}});
  text(&L::title1, kit::Title(banner, {.text = t.title1, .size = 76, .height = 96}));
  text(&L::title2, kit::Text(banner, {.text = t.title2, .size = 46, .height = 112}));
  Object& buttons = banner.CreateChild("PromoBannerButtons");
  buttons.Add<engine::ui::Rect>().size = {920, 150};
  auto& install = kit::Button(buttons, {.name = "PromoInstallButton",
                                        .text = t.install,
                                        .style = kit::Style::go,
                                        .onClick = Call(b, &Behaviour::TriggerDownload),
                                        .size = {520, 140},
                                        .fontSize = 60});
  install.object().Get<engine::ui::Rect>()->At({0, 0.5f}, {520, 140}, {10, 0});
  text(&L::install, ButtonText(install));
  auto& later = kit::Button(buttons, {.name = "PromoBannerCloseButton",
                                      .key = "promo.later",
                                      .style = kit::Style::night,
                                      .onClick = Call(b, &Behaviour::HideBanner),
                                      .size = {360, 130},
                                      .fontSize = 54});
  later.object().Get<engine::ui::Rect>()->At({1, 0.5f}, {360, 130}, {-10, 0});
  bannerRoot.SetActive(false);
  b.popupVariants = {Ref<Object>(&bannerRoot), Ref<Object>(&bannerRoot)};

  Object& promo = Screen(canvas, "PromoScreen");
  Object& promoCard = kit::Card(promo, {.name = "PromoScreenCard", .spacing = 30});
  text(&L::title3, kit::Text(promoCard, {.text = t.title3, .size = 58, .height = 200}));
  text(&L::downloadChrome,
       ButtonText(kit::Button(promoCard, {.name = "PromoDownloadButton",
                                          .text = t.downloadChrome,
                                          .style = kit::Style::go,
                                          .onClick = Call(b, &Behaviour::TriggerDownload)})));
  text(&L::close, ButtonText(kit::Button(promoCard, {.name = "PromoCloseButton",
                                                     .text = t.close,
                                                     .style = kit::Style::night,
                                                     .onClick = Call(b, &Behaviour::HidePromotionScreen),
                                                     .size = {520, 140},
                                                     .fontSize = 60})));

  Object& claim = Screen(canvas, "PromoClaimScreen");
  Object& claimCard = kit::Card(claim, {.name = "PromoClaimCard", .spacing = 30});
  kit::Title(claimCard, {.key = "promo.welcomeBack", .size = 100, .height = 140});
  auto& claimCoins = kit::Amount(claimCard, {.name = "PromoClaimCoins",
                                             .icon = "icons/coin.svg",
                                             .value = std::to_string(Behaviour::kCoinReward),
                                             .size = {420, 120}});
  text(&L::claimReward, ButtonText(kit::Button(claimCard, {.name = "PromoClaimButton",
                                                           .text = t.claimReward,
                                                           .style = kit::Style::go,
                                                           .onClick = Call(b, &Behaviour::Claim)})));
  text(&L::setChromeDefaultBrowser,
       ButtonText(kit::Button(claimCard, {.name = "PromoDefaultButton",
                                          .text = t.setChromeDefaultBrowser,
                                          .style = kit::Style::ink,
                                          .onClick = Call(b, &Behaviour::OpenBrowserSettings)})));
  kit::Button(claimCard, {.name = "PromoClaimCloseButton",
                          .text = t.close,
                          .style = kit::Style::night,
                          .onClick = Call(b, &Behaviour::HideClaimingRewardScreen),
                          .size = {520, 140},
                          .fontSize = 60});

  Object& notDefault = Screen(canvas, "PromoNotDefaultScreen");
  Object& notDefaultCard = kit::Card(notDefault, {.name = "PromoNotDefaultCard", .spacing = 30});
  text(&L::chromeNotDefaultBrowser,
       kit::Text(notDefaultCard, {.text = t.chromeNotDefaultBrowser, .size = 58, .height = 200}));
  text(&L::setChromeDefaultBrowser,
       ButtonText(kit::Button(notDefaultCard, {.name = "PromoNotDefaultButton",
                                               .text = t.setChromeDefaultBrowser,
                                               .style = kit::Style::ink,
                                               .onClick = [r = Ref<Behaviour>(&b)] {
                                                 if (!r) return;
                                                 r->OpenBrowserSettings();
                                                 r->HideNotDefaultBrowserScreen();
                                                 r->DisplayClaimingRewardScreen();
                                               }})));
  kit::Button(notDefaultCard, {.name = "PromoNotDefaultCloseButton",
                               .text = t.close,
                               .style = kit::Style::night,
                               .onClick = Call(b, &Behaviour::HideNotDefaultBrowserScreen),
                               .size = {520, 140},
                               .fontSize = 60});

  Object& reward = Screen(canvas, "PromoRewardScreen");
  Object& rewardCard = kit::Card(reward, {.name = "PromoRewardCard", .spacing = 30});
  text(&L::congratulations, kit::Title(rewardCard, {.text = t.congratulations, .size = 100, .height = 140}));
  auto& rewardCoins = kit::Amount(rewardCard, {.name = "PromoRewardCoins",
                                               .icon = "icons/coin.svg",
                                               .value = std::to_string(Behaviour::kCoinReward),
                                               .size = {420, 120}});
  text(&L::close, ButtonText(kit::Button(rewardCard, {.name = "PromoRewardCloseButton",
                                                      .text = t.close,
                                                      .style = kit::Style::go,
                                                      .onClick = Call(b, &Behaviour::HideRewardScreen)})));

  // The amount's pill holds its label.
  b.coinRewardObjects = {Ref<Object>(claimCoins.object().parent()),
                         Ref<Object>(rewardCoins.object().parent())};
  b.promotionScreen = Ref<Object>(&promo);
  b.claimingRewardScreen = Ref<Object>(&claim);
  b.notDefaultBrowserScreen = Ref<Object>(&notDefault);
  b.rewardScreen = Ref<Object>(&reward);
  b.addresses = meta::browserpromo::PromotionAddresses::FromSettings();
  b.applyTexts = [r = Ref<Texts>(&texts)](const GoogleChromePromotionLocalisation& given) {
    if (r) r->Apply(given);
  };
  canvas.SetActive(true);
  static engine::base::Watch::Handle state;
  state = engine::base::Watch::Number("promo.state", [] {
    auto* i = Behaviour::Instance();
    return i ? static_cast<double>(i->state()) : 0.0;
  });
}

}  // namespace

}  // namespace scenes
