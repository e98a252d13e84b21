/*
 * Builds the browser promotion's banner and four screens and connects them to the promotion's
 * behaviour. The canvas is built on the first call, while the test that allows the banner is
 * replaced on each call, so that it follows the current scene's controller and interface. Clicks
 * go to the behaviour's methods, and the behaviour is handed the layers it shows and hides. Labels
 * with replaceable wording are listed in Texts by field, which lets applyTexts rewrite them
 * together. The canvas stays inactive until everything is wired.
 */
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
  // Wraps a member function as a click handler. The Ref is tested at the click, so a button that
  // outlives the behaviour does nothing.
  return [r = Ref<Behaviour>(&b), method] {
    if (r) (r.Get()->*method)();
  };
}

// The button must have been built with a label beneath it, as the result is dereferenced directly.
Label& ButtonText(engine::ui::Button& button) { return *button.object().GetInChildren<Label>(true); }

// The returned layer holds both the dimming and the card added later, so switching that one object
// shows or hides the whole screen. It starts hidden.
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
  // An empty ref starts a new search, persistent objects first and then the active scene. A failed
  // search stores nothing, so the next call looks again and a flow created later is still found.
  if (!flow) {
    auto& engine = engine::scene::Engine::Get();
    auto* found = engine.Persistent().FindComponent<seasonal::ui::SeasonalEventsFlow>();
    if (!found && engine.HasActive())
      found = engine.Active().FindComponent<seasonal::ui::SeasonalEventsFlow>();
    if (!found) return false;
    flow = Ref<seasonal::ui::SeasonalEventsFlow>(found);
  }
  // A dialog that was not built, or that sits under a hidden parent, doesn't hold the banner back.
  for (const auto& popup : {flow->Intro(), flow->Board(), flow->Offer()})
    if (popup && popup->ActiveInHierarchy()) return true;
  return false;
}

}  // namespace

void BindBrowserPromotion(engine::scene::Scene& scene, core::controller::GameController& gc,
                          core::ui::UIManager& ui) {
  // Returns at once when the behaviour already exists; the code below must still run then, to
  // point the test at the new scene's objects.
  BuildBrowserPromotion(scene);
  auto* b = Behaviour::Instance();
  if (!b) return;
  // The lambda is mutable because it owns the flow ref that SeasonalDialogOpen fills in, which is
  // how the lookup is kept between calls.
  b->bannerAllowed = [g = Ref<core::controller::GameController>(&gc), u = Ref<core::ui::UIManager>(&ui),
                      flow = Ref<seasonal::ui::SeasonalEventsFlow>()]() mutable {
    // The drawing state alone is not enough: the drawing layer must be switched on and the
    // settings closed, where a missing settings layer counts as closed. The dialog test stands
    // last, so its search is skipped while an earlier condition fails.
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
  // Pairs a label with a pointer to the localisation field it shows. The pairs form a list, so one
  // field may feed several labels, as setChromeDefaultBrowser does on two screens below.
  auto text = [&texts](std::string L::*field, Label& label) {
    texts.labels.emplace_back(field, Ref<Label>(&label));
  };

  // The banner: a low strip above the tab bar, with its own close beside the install button, so that
  // most of the paper stays free for drawing.
  Object& bannerRoot = kit::Screen(canvas, "PromoBannerLayer");
  Object& banner =
      kit::Card(bannerRoot, "PromoBanner",
                {.size = {1000, 0}, .anchor = {0.5f, 0.86f}, .spacing = 12, .padding = {40, 40, 30, 44}});
  text(&L::title1, kit::Title(banner, t.title1, {76, 96}));
  text(&L::title2, kit::Text(banner, t.title2, {46, 112, 0, pal::night, 0, true}));
  Object& buttons = banner.CreateChild("PromoBannerButtons");
  buttons.Add<engine::ui::Rect>().size = {920, 150};
  auto& install = kit::Button(buttons, "PromoInstallButton", t.install, kit::Style::go,
                              Call(b, &Behaviour::TriggerDownload), {{520, 140}, 60, ""});
  // In the 920 wide strip this button covers 10 to 530 and the later button 550 to 910, which
  // leaves 20 between them. Widening one means narrowing the other.
  install.object().Get<engine::ui::Rect>()->At({0, 0.5f}, {520, 140}, {10, 0});
  text(&L::install, ButtonText(install));
  // This caption comes from the game's own text table under promo.later and is not listed in
  // Texts, so replaced promotion texts leave it as it is.
  auto& later = Keyed(kit::Button(buttons, "PromoBannerCloseButton", Tr("promo.later"), kit::Style::night,
                                  Call(b, &Behaviour::HideBanner), {{360, 130}, 54, ""}),
                      "promo.later");
  later.object().Get<engine::ui::Rect>()->At({1, 0.5f}, {360, 130}, {-10, 0});
  bannerRoot.SetActive(false);
  // Both variants are the same layer, so whichever entry the behaviour picks, this banner appears.
  b.popupVariants = {Ref<Object>(&bannerRoot), Ref<Object>(&bannerRoot)};

  Object& promo = Screen(canvas, "PromoScreen");
  Object& promoCard = kit::Card(promo, "PromoScreenCard", {.spacing = 30});
  text(&L::title3, kit::Text(promoCard, t.title3, {58, 200, 0, pal::night, 0, true}));
  text(&L::downloadChrome, ButtonText(kit::Button(promoCard, "PromoDownloadButton", t.downloadChrome,
                                                  kit::Style::go, Call(b, &Behaviour::TriggerDownload))));
  text(&L::close, ButtonText(kit::Button(promoCard, "PromoCloseButton", t.close, kit::Style::night,
                                         Call(b, &Behaviour::HidePromotionScreen), {{520, 140}, 60, ""})));

  Object& claim = Screen(canvas, "PromoClaimScreen");
  Object& claimCard = kit::Card(claim, "PromoClaimCard", {.spacing = 30});
  Keyed(kit::Title(claimCard, Tr("promo.welcomeBack"), {100, 140}), "promo.welcomeBack");
  auto& claimCoins = kit::Amount(claimCard, "PromoClaimCoins", "icons/coin.svg",
                                 std::to_string(Behaviour::kCoinReward), {{420, 120}, 64});
  text(&L::claimReward, ButtonText(kit::Button(claimCard, "PromoClaimButton", t.claimReward, kit::Style::go,
                                               Call(b, &Behaviour::Claim))));
  text(&L::setChromeDefaultBrowser,
       ButtonText(kit::Button(claimCard, "PromoDefaultButton", t.setChromeDefaultBrowser, kit::Style::ink,
                              Call(b, &Behaviour::OpenBrowserSettings))));
  kit::Button(claimCard, "PromoClaimCloseButton", t.close, kit::Style::night,
              Call(b, &Behaviour::HideClaimingRewardScreen), {{520, 140}, 60, ""});

  Object& notDefault = Screen(canvas, "PromoNotDefaultScreen");
  Object& notDefaultCard = kit::Card(notDefault, "PromoNotDefaultCard", {.spacing = 30});
  text(&L::chromeNotDefaultBrowser,
       kit::Text(notDefaultCard, t.chromeNotDefaultBrowser, {58, 200, 0, pal::night, 0, true}));
  text(&L::setChromeDefaultBrowser,
       ButtonText(kit::Button(notDefaultCard, "PromoNotDefaultButton", t.setChromeDefaultBrowser,
                              kit::Style::ink, [r = Ref<Behaviour>(&b)] {
                                // The handler takes three steps where Call takes one: it opens the
                                // browser settings, closes this screen and brings the claim screen
                                // back, so the player returns to the place where the reward is
                                // claimed.
                                if (!r) return;
                                r->OpenBrowserSettings();
                                r->HideNotDefaultBrowserScreen();
                                r->DisplayClaimingRewardScreen();
                              })));
  kit::Button(notDefaultCard, "PromoNotDefaultCloseButton", t.close, kit::Style::night,
              Call(b, &Behaviour::HideNotDefaultBrowserScreen), {{520, 140}, 60, ""});

  Object& reward = Screen(canvas, "PromoRewardScreen");
  Object& rewardCard = kit::Card(reward, "PromoRewardCard", {.spacing = 30});
  text(&L::congratulations, kit::Title(rewardCard, t.congratulations, {100, 140}));
  // Reads the same constant as the claim screen, so the two amounts shown can't drift apart.
  auto& rewardCoins = kit::Amount(rewardCard, "PromoRewardCoins", "icons/coin.svg",
                                  std::to_string(Behaviour::kCoinReward), {{420, 120}, 64});
  text(&L::close, ButtonText(kit::Button(rewardCard, "PromoRewardCloseButton", t.close, kit::Style::go,
                                         Call(b, &Behaviour::HideRewardScreen))));

  // The amount's pill holds its label.
  b.coinRewardObjects = {Ref<Object>(claimCoins.object().parent()),
                         Ref<Object>(rewardCoins.object().parent())};
  // From here the behaviour gets the layers themselves, not the cards, so that the dimming goes
  // with them.
  b.promotionScreen = Ref<Object>(&promo);
  b.claimingRewardScreen = Ref<Object>(&claim);
  b.notDefaultBrowserScreen = Ref<Object>(&notDefault);
  b.rewardScreen = Ref<Object>(&reward);
  b.addresses = meta::browserpromo::PromotionAddresses::FromSettings();
  // Replacement texts arrive through this callback, and Texts copies them to the labels registered
  // above. A label that skipped the text helper is not reached.
  b.applyTexts = [r = Ref<Texts>(&texts)](const GoogleChromePromotionLocalisation& given) {
    if (r) r->Apply(given);
  };
  // Must stay after the assignments above, since waking the canvas lets the behaviour use its
  // screens, addresses and callbacks at once.
  canvas.SetActive(true);
  // Static, so the watch outlasts this function as the canvas does. The behaviour is looked up at
  // each reading, and 0 is reported when there is none.
  static engine::base::Watch::Handle state;
  state = engine::base::Watch::Number("promo.state", [] {
    auto* i = Behaviour::Instance();
    return i ? static_cast<double>(i->state()) : 0.0;
  });
}

}  // namespace

}  // namespace scenes
