/*
 * Builds the account-link offer's three pop-ups and its button on the drawing layer, all hidden,
 * and connects them to an AlmediaManager on a scene object of its own. Taps travel from the kit
 * buttons through Call to the manager's methods, and the manager holds references to the windows
 * in return. The coin count, hat and pages come from AlmediaContent, read once at binding, so they
 * are fixed into the cards as these are built. Watches on the manager's object report which parts
 * are active.
 */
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
  // The layer is already inactive when the builders below add their cards to it, and none of them
  // turns it on.
  Object& layer = kit::Screen(canvas, name);
  Dim(layer);
  layer.SetActive(false);
  return layer;
}

// Turns a manager method into a button callback. The Ref is tested at each tap, so a button that
// outlives the manager does nothing.
std::function<void()> Call(AlmediaManager& manager, void (AlmediaManager::*method)()) {
  return [m = Ref<AlmediaManager>(&manager), method] {
    if (m) (m.Get()->*method)();
  };
}

// An index outside the catalog gives an empty path, which BuildReward takes to mean no picture.
// With 10 hats, 0 to 9 give an icon while -1 and 10 give "". The test for negatives comes first,
// so the cast to size_t never turns -1 into a huge index.
std::string HatPicture(int index) {
  const auto& hats = battle::carts::SkinCatalog::Get().Of(battle::carts::SkinType::hat);
  return index >= 0 && index < static_cast<int>(hats.size()) ? hats[static_cast<size_t>(index)].icon : "";
}

Object& BuildWindow(Object& canvas, AlmediaManager& m, int coins, const std::string& terms) {
  Object& layer = Popup(canvas, "OfferwallWindow");
  Object& card = kit::Card(layer, "OfferwallCard", {.spacing = 30});
  Keyed(kit::Title(card, "FREE REWARDS", {100, 140}), "offerwall.title");
  Keyed(kit::Text(card, "Link a free rewards account and earn coins and a rare hat, once.",
                  {56, 170, 0, pal::night, 0, true}),
        "offerwall.ask");
  kit::Amount(card, "OfferwallCoins", "icons/coin.svg", std::to_string(coins), {{360, 110}, 64});
  Keyed(kit::Button(card, "OfferwallLinkButton", "LINK ACCOUNT", kit::Style::go,
                    Call(m, &AlmediaManager::OpenGeneratedLink)),
        "offerwall.link");
  // The terms line is left out when the content names no page. Its text is put together here
  // instead of being set by key, because the link tag has to carry the page; the words inside are
  // translated once, as the window is built.
  if (!terms.empty()) {
    auto& label = kit::Text(card, "<link=\"" + terms + "\">" + Tr("offerwall.terms") + "</link>",
                            {44, 120, 0, pal::ink, 0, false});
    label.object().name = "OfferwallTerms";
    // The opener goes on the label's own object, next to the text that holds the link.
    label.object().Add<core::services::HyperLinkOpener>();
  }
  Keyed(kit::Button(card, "OfferwallCloseButton", "NOT NOW", kit::Style::night,
                    Call(m, &AlmediaManager::CloseWindow), {{520, 140}, 60, ""}),
        "offerwall.notNow");
  return layer;
}

Object& BuildReward(Object& canvas, AlmediaManager& m, int coins, const std::string& hat) {
  Object& layer = Popup(canvas, "OfferwallReward");
  Object& card = kit::Card(layer, "OfferwallRewardCard", {.spacing = 30});
  Keyed(kit::Title(card, "ACCOUNT LINKED!", {100, 140}), "offerwall.linked");
  Object& hatSlot = Place(card, "Hat", {0.5f, 0.5f}, {260, 260});
  Backing(hatSlot, pal::ink, 40, 6);
  // The picture is added after the backing, so it lies on top of it. Without a hat the framed slot
  // stays empty.
  if (!hat.empty()) Picture(Place(hatSlot, "Picture", {0.5f, 0.5f}, {220, 220}), hat);
  kit::Amount(card, "OfferwallRewardCoins", "icons/coin.svg", std::to_string(coins), {{380, 120}, 68});
  Keyed(kit::Button(card, "OfferwallClaimButton", "CLAIM", kit::Style::go,
                    Call(m, &AlmediaManager::ClaimReward)),
        "offerwall.claim");
  return layer;
}

Object& BuildNotice(Object& canvas, AlmediaManager& m) {
  Object& layer = Popup(canvas, "OfferwallNotice");
  Object& card = kit::Card(layer, "OfferwallNoticeCard", {.spacing = 30});
  Keyed(kit::Title(card, "NOT LINKED YET", {100, 140}), "offerwall.notLinked");
  Keyed(kit::Text(card, "Finish linking your account in the browser, then come back for your reward.",
                  {56, 170, 0, pal::night, 0, true}),
        "offerwall.finish");
  // The notice closes through ClosePopup, while the offer window closes through CloseWindow; the
  // two are separate steps of the manager.
  Keyed(
      kit::Button(card, "OfferwallNoticeButton", "OK", kit::Style::ink, Call(m, &AlmediaManager::ClosePopup)),
      "common.ok");
  return layer;
}

// Reports 1 while the object exists and is active, else 0. The caller has to store the handle that
// comes back.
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
  // The manager comes before the windows, because their buttons take a reference to it as they are
  // built.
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
  // The button needs the drawing layer. Without it buttonObjects stays empty, and the other
  // windows work as before.
  if (ui.layers.draw) {
    auto& button = kit::Button(LeftSlot(*ui.layers.draw, "OfferwallSlot", {140, 140}), "OfferwallButton", "",
                               kit::Style::coin, Call(manager, &AlmediaManager::OpenWindow),
                               {{140, 140}, 40, "icons/gift.svg"});
    // Hidden at first, like the pop-ups; the manager can reach the button through buttonObjects.
    button.object().SetActive(false);
    manager.buttonObjects = {Ref<Object>(&button.object())};
  }
  // The handles are kept on the manager's object, beside the component whose windows they report
  // on.
  auto& watches = manager.object().Add<OfferwallWatches>();
  watches.window = Shown("offerwall.window", window);
  watches.reward = Shown("offerwall.reward", reward);
  watches.notice = Shown("offerwall.notice", notice);
  // Calling front() on an empty vector is undefined, and the vector is empty when there was no
  // drawing layer.
  if (!manager.buttonObjects.empty())
    watches.button = Shown("offerwall.button", *manager.buttonObjects.front());
}

}  // namespace scenes
