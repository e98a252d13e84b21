/*
 * Builds the shop's widgets in code and ties their buttons to OfferService: the bank screen, the
 * starter popup, the guns panel and the garage's offer row. BuildBankScreen lays out the rows and
 * leaves references in BankPanel for what changes later. BindOffers adds the rest and finds the
 * bank's guns button and the garage's card by name, so both must already be under the canvas.
 * Purchase clicks look the service up at the moment of the tap, and the screens and popups start
 * hidden.
 */
#include "scenes/BankScreen.h"
#include "core/ui/ScreenParts.h"
#include "scenes/SideColumn.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/controller/Flags.h"
#include "core/services/AnalyticsController.h"
#include "core/ui/SkipitButton.h"
#include "core/ui/UIManager.h"
#include "engine/base/Log.h"
#include "engine/base/Watch.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/FitGroup.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Rect.h"
#include "engine/ui/kit/Kit.h"
#include "meta/inventory/CartPart.h"
#include "meta/inventory/RewardItem.h"
#include "meta/offers/BankPanel.h"
#include "meta/offers/CooldownElement.h"
#include "meta/offers/GunsBundle.h"
#include "meta/offers/OfferService.h"
#include "progression/leagues/LeagueRules.h"
#include "scenes/Inventory.h"
#include "scenes/StarterWidgets.h"

namespace scenes {

using namespace core::ui::parts;

namespace {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Color;
using engine::ui::Image;
using engine::ui::Label;
using meta::offers::BankPanel;
using meta::offers::OfferDef;
using meta::offers::OfferService;

constexpr const char* kGiftTimer = "bank_gift";
constexpr glm::vec2 kRow{840, 170};
constexpr const char* kRowTitles = "bankRowTitle";  // the rows' titles share one size
constexpr float kGunsHomeDelay = 0.25f;             // seconds from the bundle's grant to the home screen

// One offer of the bank: its icon, its title and what it holds, and a button on the right.
struct BankRow {
  // Plain pointers for use while building; whatever is needed later is wrapped in a Ref by the
  // caller.
  Object* row = nullptr;
  Label* title = nullptr;
  Label* detail = nullptr;
  engine::ui::Button* button = nullptr;
};

// The text starts at 156, after the 120 wide icon at 20, and ends at 496. The button, 300 wide and
// 16 from the right edge of 840, starts at 524, which leaves 28 between them. A wider title or
// button has to fit that gap.
BankRow Row(Object& card, const std::string& name, const std::string& icon, const std::string& title,
            const std::string& buttonName, const std::string& buttonText, kit::Style style,
            const std::string& buttonIcon = {}) {
  BankRow r;
  r.row = &card.CreateChild(name);
  r.row->Add<engine::ui::Rect>().size = kRow;
  Backing(*r.row, engine::ui::Darker(pal::paper, 0.06f), 40);
  Picture(Place(*r.row, "Icon", {0, 0.5f}, {120, 120}, {20, 0}), icon);
  r.title = &TextBox(*r.row, "Title", title, 52, {0, 0.5f}, {340, 72}, {156, -36}, pal::night, 30.0f / 52);
  // Works together with the FitGroup of the same name that the bank puts on its card.
  r.title->fitGroup = kRowTitles;
  // A long title or amount takes a second line rather than shrinking past reading.
  r.title->wrap = true;
  r.detail = &TextBox(*r.row, "Detail", "", 46, {0, 0.5f}, {340, 78}, {156, 38}, pal::ink, 30.0f / 46);
  r.detail->wrap = true;
  r.button = &kit::Button(*r.row, buttonName, buttonText, style, {}, {{300, 140}, 56, buttonIcon});
  // Held to the right edge, so it follows when a caller widens the row, as the garage's offer
  // does.
  r.button->object().Get<engine::ui::Rect>()->At({1, 0.5f}, {300, 140}, {-16, -4});
  return r;
}

void OnClick(engine::ui::Button& button, std::function<void()> click) {
  // The button owns its subscription, so the handler lasts as long as the button and the caller
  // has nothing to keep.
  button.Own(button.onClick.Subscribe(std::move(click)));
}

// Searches by id at the tap, so a handler keeps no pointer into the list of offers. An id that is
// not found buys nothing.
void Buy(const std::string& id) {
  auto* offers = OfferService::inst.Get();
  if (!offers) return;
  if (const OfferDef* offer = offers->Find(id)) offers->Buy(*offer);
}

}  // namespace

Object& BuildBankScreen(Object& canvas, core::ui::ShellHost& host) {
  Object& screen = kit::Screen(canvas, "BankLayer");
  screen.Add<Image>().color = pal::paper;
  Object& card = kit::Card(screen, "BankCard", {.size = {960, 0}, .anchor = {0.5f, 0.47f}, .spacing = 22});
  // Has to carry the same name as the fitGroup set in Row, or the titles would not be sized as one
  // group.
  card.Add<engine::ui::FitGroup>(kRowTitles);
  Keyed(kit::Title(card, "BANK", {120, 150}), "tabs.bank");
  auto& panel = screen.Add<BankPanel>();
  panel.host = &host;

  // May be null: the screen is still built, with the default starter icon and an empty price, but
  // without the list of offers.
  auto* offers = OfferService::inst.Get();
  BankRow starter =
      Row(card, "StarterRow", offers ? offers->starterOffer.icon : "icons/starter-pack.svg", "STARTER PACK",
          "BankStarterButton", offers ? offers->starterOffer.price : "", kit::Style::go);
  Keyed(*starter.title, "bank.starter");
  panel.starterRow = Ref<Object>(starter.row);
  // The detail goes to the panel although it is hidden next; the two counts beside the icons stand
  // in its place.
  panel.starterDetail = Ref<Label>(starter.detail);
  // Under the title, what the pack holds: a skipit and a coin, each with its count.
  starter.detail->object().SetActive(false);
  // The contents fill the 340 exactly: icon 0 to 60, count 66 to 146, icon 156 to 216, count 222
  // to 340. A longer count has only its own box to shrink into.
  Object& goods = Place(*starter.row, "Contents", {0, 0.5f}, {340, 64}, {160, 36});
  Picture(Place(goods, "Skipit", {0, 0.5f}, {60, 60}), "icons/skipit.svg");
  panel.starterSkipits =
      Ref<Label>(&TextBox(goods, "Skipits", "", 46, {0, 0.5f}, {80, 60}, {66, 0}, pal::ink));
  Picture(Place(goods, "Coin", {0, 0.5f}, {60, 60}, {156, 0}), "icons/coin.svg");
  panel.starterCoins = Ref<Label>(&TextBox(goods, "Coins", "", 46, {0, 0.5f}, {118, 60}, {222, 0}, pal::ink));
  OnClick(*starter.button, [] {
    if (auto* offers = OfferService::inst.Get()) offers->Buy(offers->starterOffer);
  });

  // The row's picture is what it gives, as in every row; its button's icon is what it takes.
  BankRow gift = Row(card, "GiftRow", "icons/coin.svg", "FREE COINS", "BankGiftButton", Tr("common.free"),
                     kit::Style::video, "icons/video.svg");
  Keyed(*gift.title, "bank.freeCoins");
  Keyed(*gift.button, "common.free");
  panel.giftDetail = Ref<Label>(gift.detail);
  auto& reward = gift.button->object().Add<core::ui::SkipitButton>();
  reward.host = &host;
  reward.button = Ref<engine::ui::Button>(gift.button);
  // The gift comes back after its cooldown, so the button must not be spent by one use.
  reward.def = {.oneShot = false,
                .rewardId = core::services::AnalyticsController::Placement(
                    core::services::AnalyticsController::RVType::extraCoinsBank)};
  panel.gift = Ref<core::ui::SkipitButton>(&reward);
  PayLooks(reward, gift.button->object());
  // The icon the gift's button shows for its cost: "video" or "skipit".
  panel.payWatch = engine::base::Watch::Text("bank.giftIcon", [b = Ref<Object>(&gift.button->object())] {
    // Looks at the icon's own switch and not at its parents', so the answer holds while the bank
    // is closed. A missing icon counts as video.
    const Object* skipit = b ? b->Find("SkipitIcon") : nullptr;
    return std::string(skipit && skipit->activeSelf() ? "skipit" : "video");
  });
  // Once taken, the gift's row stays and says when the next one comes: the button gives way to a clock
  // that counts down to midnight, when the daily cooldown ends.
  Object& wait = Place(*gift.row, "GiftWait", {1, 0.5f}, {300, 140}, {-16, -4});
  // The clock's box has the button's size and place, so the row doesn't shift when one gives way
  // to the other.
  Backing(wait, engine::ui::Darker(pal::paper, 0.16f), 40);
  Picture(Place(wait, "Clock", {0, 0.5f}, {84, 84}, {18, 0}), "icons/clock.svg");
  panel.giftWait = Ref<Label>(&TextBox(wait, "Time", "", 52, {1, 0.5f}, {180, 80}, {-14, 0}, pal::night));
  wait.SetActive(false);
  // The countdown as the row shows it, empty while the gift's button stands there instead.
  panel.waitWatch = engine::base::Watch::Text("bank.giftWait", [w = panel.giftWait]() -> std::string {
    // Asks for the whole chain of parents, so a closed bank reads as empty too, even if the
    // clock's own box is on.
    return w && w->object().ActiveInHierarchy() ? w->text : "";
  });
  auto& cooldown = screen.Add<meta::offers::CooldownElement>();
  // The timer's id names the gift's cooldown, and the target is the button it governs.
  cooldown.timerId = kGiftTimer;
  cooldown.target = Ref<Object>(&gift.button->object());
  panel.giftCooldown = Ref<meta::offers::CooldownElement>(&cooldown);
  panel.readyWatch = engine::base::Watch::Number(
      "bank.giftEnabled", [g = panel.gift]() -> double { return g && g->Enabled() ? 1 : 0; });
  panel.watch = engine::base::Watch::Number(
      "bank.giftCooling", [c = panel.giftCooldown]() -> double { return c && c->Cooling() ? 1 : 0; });
  // Service and panel refer to the same cooldown, so there is one state of the gift to agree on.
  if (offers) offers->giftCooldown = Ref<meta::offers::CooldownElement>(&cooldown);
  // The reward button owns the subscription, and the service is looked up when the reward comes,
  // so none of this depends on the pointer read above.
  reward.Own(reward.OnReward.Subscribe([] {
    if (auto* offers = OfferService::inst.Get()) offers->ExtraCoinRV();
  }));

  if (offers)
    for (const OfferDef& offer : offers->offers) {
      // The id goes into the names of the row and its button, so two offers with one id could not
      // be told apart by name.
      BankRow row = Row(card, "Offer_" + offer.id, offer.icon, offer.title, "BankBuy_" + offer.id,
                        offer.price, kit::Style::go);
      // A pack the tables do not know keeps its content title.
      if (const std::string key = "bank.offer." + offer.id; engine::ui::Localization::Get().Has(key))
        Keyed(*row.title, key);
      // Whatever is not of the skipits type reads as coins, so a new type needs its own key here.
      // An amount of 500 fills the text's count with "500".
      Keyed(*row.detail, offer.type == meta::offers::OfferType::skipits ? "bank.skipits" : "bank.coins",
            {{"count", std::to_string(offer.amount)}});
      // Copies the id, because the handler outlives the loop's reference to the offer.
      OnClick(*row.button, [id = offer.id] { Buy(id); });
    }

  // Gets no click here: the panel it opens is built later, and BindOffers connects the two.
  BankRow guns = Row(card, "GunsRow", "icons/bolt.svg", "GUNS BUNDLE", "BankGunsButton", Tr("bank.open"),
                     kit::Style::coin);
  Keyed(*guns.title, "bank.guns");
  Keyed(*guns.button, "bank.open");
  panel.gunsRow = Ref<Object>(guns.row);
  panel.gunsDetail = Ref<Label>(guns.detail);
  // Hidden last, once the whole tree stands.
  screen.SetActive(false);
  return screen;
}

namespace {

// Builds the starter pack's popup and puts its changing labels into widgets. The timer's text is
// empty and the counts are 0 until something fills them through those references.
Object& BuildStarterPopup(Object& canvas, StarterWidgets& widgets) {
  Object& layer = kit::Screen(canvas, "StarterLayer");
  Dim(layer);
  Object& card = kit::Card(layer, "StarterCard", {.spacing = 30});
  Keyed(kit::Title(card, "STARTER PACK", {120, 160}), "bank.starter");
  // The pack itself, in a glow.
  Object& art = card.CreateChild("Art");
  art.Add<engine::ui::Rect>().size = {800, 230};
  Object& glow = Place(art, "Glow", {0.5f, 0.5f}, {330, 330});
  glow.Get<engine::ui::Rect>()->overlay = true;  // a halo that may reach the lines around it
  Picture(glow, "icons/glow.svg");
  auto* offers = OfferService::inst.Get();
  Picture(Place(art, "Pack", {0.5f, 0.5f}, {230, 230}),
          offers ? offers->starterOffer.icon : "icons/starter-pack.svg");
  widgets.promo = Ref<Label>(&kit::Title(card, "BEST SELLER!", {80, 110, 0, pal::coin, 8, false}));
  Object& goods = card.CreateChild("Goods");
  goods.Add<engine::ui::Rect>().size = {800, 130};
  widgets.skipits = Ref<Label>(&kit::Amount(Place(goods, "SkipitsSlot", {0, 0.5f}, {360, 120}, {20, 0}),
                                            "Skipits", "icons/skipit.svg", "0", {{360, 120}, 70}));
  widgets.coins = Ref<Label>(&kit::Amount(Place(goods, "CoinsSlot", {1, 0.5f}, {360, 120}, {-20, 0}), "Coins",
                                          "icons/coin.svg", "0", {{360, 120}, 70}));
  widgets.popupTimer = Ref<Label>(&kit::Text(card, "", {50, 80, 0, pal::night, 0, false}));
  auto& buy =
      kit::Button(card, "StarterBuyButton", offers ? offers->starterOffer.price : "", kit::Style::go, [] {
        // Buying does not close the popup in this handler; the tap only goes to the service.
        if (auto* o = OfferService::inst.Get()) o->Buy(o->starterOffer);
      });
  (void)buy;
  Keyed(kit::Button(card, "StarterCloseButton", "", kit::Style::paper,
                    [l = Ref<Object>(&layer)] {
                      // Hides the layer and doesn't destroy it, so the popup can be opened again.
                      if (l) l->SetActive(false);
                    }),
        "bank.later");
  layer.SetActive(false);
  return layer;
}

// The guns bundle's panel: one tile per part with its count, the buy button and the thanks once bought.
Object& BuildGunsPanel(Object& canvas, core::ui::UIManager& ui) {
  Object& layer = kit::Screen(canvas, "GunsBundleLayer");
  Dim(layer);
  Object& card = kit::Card(layer, "GunsCard", {.spacing = 30});
  Keyed(kit::Title(card, "GUNS BUNDLE", {120, 160}), "bank.guns");
  Object& grid = card.CreateChild("Tiles");
  grid.Add<engine::ui::Rect>().size = {800, 620};
  auto& g = grid.Add<engine::ui::Grid>();
  // Pairs with the fitGroup given to each tile's name below, so the parts' names share one size.
  grid.Add<engine::ui::FitGroup>("gunName");
  // Three cells of 240 with two gaps of 40 make the grid's 800, and two rows of 300 with a gap of
  // 20 make its 620. A seventh tile would need a third row and run out of the box.
  g.cellSize = {240, 300};
  g.spacing = {40, 20};
  auto* offers = OfferService::inst.Get();
  const auto& catalog = meta::inventory::CartPartCatalog::Packaged();
  // Works on pairs of id and count, so a gun held twice gets one tile marked x2. Without the
  // service the list is empty and the panel shows no tiles.
  for (const auto& [id, count] :
       meta::offers::guns_bundle::Group(offers ? offers->Guns() : std::vector<std::string>{})) {
    const auto* part = catalog.Find(id);
    // An unknown id costs only its own tile; the other parts are still shown.
    if (!part) {
      engine::base::Log::Warning("CartPart not found for gun ID: {}", id);
      continue;
    }
    auto& tile = BuildRewardItem(grid, *part);
    tile.object().name = "Tile_" + id;
    if (auto* name = tile.text.Get()) name->fitGroup = "gunName";
    tile.SetNew(false);
    // A single part shows no count.
    if (auto* amount = tile.amountText.Get(); amount && count > 1) {
      amount->text = "x" + std::to_string(count);
      amount->object().SetActive(true);
    }
  }
  Object& thanks = card.CreateChild("Thanks");
  thanks.Add<engine::ui::Rect>().size = {800, 90};
  Keyed(TextBox(thanks, "Text", "ADDED TO YOUR PARTS!", 60, {0.5f, 0.5f}, {780, 80}, {}, pal::go),
        "bank.added");
  thanks.SetActive(false);
  kit::Button(card, "GunsBuyButton", offers ? offers->gunsOffer.price : "", kit::Style::go, [] {
    if (auto* o = OfferService::inst.Get()) o->Buy(o->gunsOffer);
  });
  Keyed(kit::Button(card, "GunsCloseButton", "", kit::Style::paper,
                    [l = Ref<Object>(&layer)] {
                      if (l) l->SetActive(false);
                    }),
        "common.close");
  if (offers) {
    offers->Listen(offers->OnGunsPromo, [l = Ref<Object>(&layer), t = Ref<Object>(&thanks)] {
      // A purchase leaves the thanks showing, so it is switched off before the panel opens again.
      if (t) t->SetActive(false);
      if (l) l->SetActive(true);
    });
    // The thanks shows, then the home screen a moment later, where the parts land on their buttons.
    offers->Listen(offers->OnGunsBought, [l = Ref<Object>(&layer), t = Ref<Object>(&thanks),
                                          u = Ref<core::ui::UIManager>(&ui), o = Ref<OfferService>(offers)] {
      if (t) t->SetActive(true);
      // The delayed call needs the service for its scene and target, so without it the panel stays
      // open with its thanks.
      if (!o) return;
      // Set on the service and not on the panel. The panel and the UI may be gone after the wait,
      // hence the Refs tested inside.
      engine::tween::Tweens::Of(o->scene()).DelayedCall(*o, kGunsHomeDelay, [l, u] {
        if (l) l->SetActive(false);
        if (u) u->SwitchToHomeTab();
        core::controller::PlaySound("upgradePaid");
      });
    });
  }
  layer.SetActive(false);
  return layer;
}

// The garage's ten-level offer, under its tracks: bought, it raises ink, armour and attack in view.
void BuildGarageOffer(Object& canvas) {
  auto* offers = OfferService::inst.Get();
  Object* card = canvas.FindDeep("UpgradesCard");
  // An empty id means there is no such offer. In that case, or with no service or no garage card,
  // the garage stays as it is.
  if (!offers || offers->upgradeOffer.id.empty() || !card) return;
  const OfferDef& offer = offers->upgradeOffer;
  BankRow row =
      Row(*card, "GarageOfferRow", offer.icon, offer.title, "GarageOfferButton", offer.price, kit::Style::go);
  // The button moves out with the right edge and now starts at 880 - 16 - 300 = 564. The title,
  // from 156, can therefore grow to 370 and ends at 526.
  row.row->Get<engine::ui::Rect>()->size = {880, 170};        // as wide as the tracks' rows
  row.title->object().Get<engine::ui::Rect>()->size.x = 370;  // the width up to the button
  Keyed(*row.title, "garage.offer", {{"count", std::to_string(meta::offers::kOfferLevels)}});
  // Under the title, the three tracks' own icons say which levels rise, in any language.
  row.detail->object().SetActive(false);
  const char* const icons[] = {"icons/inkpot.svg", "icons/shield.svg", "icons/bolt.svg"};
  // The icons start at 160, 244 and 328, each 64 wide with 20 between them, and end at 392, clear
  // of the button.
  for (int i = 0; i < 3; ++i)
    Picture(Place(*row.row, "Track" + std::to_string(i + 1), {0, 0.5f}, {64, 64}, {160.0f + 84.0f * i, 36}),
            icons[i]);
  // Goes by id through Buy, so the garage's offer has to be one that the service's Find knows.
  OnClick(*row.button, [id = offer.id] { Buy(id); });
}

}  // namespace

void BindOffers(engine::scene::Scene& scene, core::controller::GameController& gc, core::ui::UIManager& ui) {
  (void)scene;
  (void)gc;
  // The UI manager's own object is the canvas, so all searches by name below cover its screens.
  Object& canvas = ui.object();
  BuildGarageOffer(canvas);
  // Added before the popup, which writes its label references into it, and shared by the popup,
  // the button and the watch.
  auto& widgets = canvas.Add<StarterWidgets>();
  widgets.ui = Ref<core::ui::UIManager>(&ui);
  widgets.popup = Ref<Object>(&BuildStarterPopup(canvas, widgets));
  Object& guns = BuildGunsPanel(canvas, ui);
  // If the bank isn't under this canvas, the panel can still open through the service's promo
  // event.
  if (Object* open = canvas.FindDeep("BankGunsButton"))
    if (auto* button = open->Get<engine::ui::Button>())
      OnClick(*button, [g = Ref<Object>(&guns)] {
        if (!g) return;
        // Opened from the bank, the panel must not still show the thanks of an earlier purchase.
        // The promo listener does the same.
        if (Object* thanks = g->FindDeep("Thanks")) thanks->SetActive(false);
        g->SetActive(true);
      });
  // Without a draw layer there is no starter button, but the popup is built all the same and still
  // opens on the service's event.
  if (ui.layers.draw) {
    const auto* offers = OfferService::inst.Get();
    // At the head of the left column under the enemy preview; the countdown sits on the button's foot.
    Object& slot =
        Place(LeftSlot(*ui.layers.draw, "StarterHolder", {170, 200}), "StarterSlot", {0, 0}, {170, 170});
    // Pops in and shrinks away about its middle.
    auto& slotRect = *slot.Get<engine::ui::Rect>();
    // Moving the pivot from the corner to the middle would shift the slot by half its size, so the
    // position takes that half back: 85 each way for 170 by 170.
    slotRect.pivot = {0.5f, 0.5f};
    slotRect.position += slotRect.size * 0.5f;
    auto& button =
        kit::Button(slot, "StarterOfferButton", "", kit::Style::coin,
                    [w = Ref<StarterWidgets>(&widgets)] {
                      if (w) w->Open();
                    },
                    {{170, 170}, 40, offers ? offers->starterOffer.icon : "icons/starter-pack.svg"});
    // Fixed to the slot's top and as large as the slot, so it grows and shrinks with it.
    button.object().Get<engine::ui::Rect>()->At({0.5f, 0}, {170, 170});
    widgets.buttonTimer =
        Ref<Label>(&TextBox(slot, "Timer", "", 36, {0.5f, 1}, {160, 44}, {0, -6}, pal::white));
    // The reference is to the slot and not to the button inside, so switching it also covers the
    // countdown.
    widgets.button = Ref<Object>(&slot);
    widgets.watch =
        engine::base::Watch::Number("starter.button", [w = Ref<StarterWidgets>(&widgets)]() -> double {
          // Reads the slot's own switch, so the value says whether the offer's button is on even
          // when another screen covers the draw layer.
          return w && w->button && w->button->activeSelf() ? 1 : 0;
        });
    // The draw screen refers to the same slot as the widgets, so a change made through either one
    // is seen by both.
    ui.draw.starterButton = Ref<Object>(&slot);
    slot.SetActive(false);
  }
  // Event and button both end in StarterWidgets::Open, so the popup has one way in.
  if (auto* offers = OfferService::inst.Get())
    offers->Listen(offers->OnStarterShown, [w = Ref<StarterWidgets>(&widgets)] {
      if (w) w->Open();
    });
}

}  // namespace scenes
