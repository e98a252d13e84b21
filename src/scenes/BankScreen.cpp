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
// A row's button: wide enough beside a video mark for the longest word of "free" (БЕСПЛАТНО).
constexpr glm::vec2 kButton{340, 140};
constexpr float kTextWidth = kRow.x - 156 - 12 - kButton.x - 16;  // from the icon up to the button
constexpr const char* kRowTitles = "bankRowTitle";                // the rows' titles share one size
constexpr float kGunsHomeDelay = 0.25f;  // seconds from the bundle's grant to the home screen

// One offer of the bank: its icon, its title and what it holds, and a button on the right.
struct BankRow {
  Object* row = nullptr;
  Label* title = nullptr;
  Label* detail = nullptr;
  engine::ui::Button* button = nullptr;
};

BankRow Row(Object& card, const std::string& name, const std::string& icon, const std::string& title,
            const std::string& buttonName, const std::string& buttonText, kit::Style style,
            const std::string& buttonIcon = {}) {
  BankRow r;
  r.row = &card.CreateChild(name);
  r.row->Add<engine::ui::Rect>().size = kRow;
  Backing(*r.row, engine::ui::Darker(pal::paper, 0.06f), 40);
  Picture(Place(*r.row, {.name = "Icon", .anchor = {0, 0.5f}, .size = {120, 120}, .position = {20, 0}}),
          icon);
  r.title = &TextBox(*r.row, {.name = "Title",
                              .text = title,
                              .size = 52,
                              .anchor = {0, 0.5f},
                              .box = {kTextWidth, 72},
                              .position = {156, -36},
                              .color = pal::night,
                              .minScale = 30.0f / 52});
  r.title->fitGroup = kRowTitles;
  // A long title or amount takes a second line rather than shrinking past reading.
  r.title->wrap = true;
  r.detail = &TextBox(*r.row, {.name = "Detail",
                               .size = 46,
                               .anchor = {0, 0.5f},
                               .box = {kTextWidth, 78},
                               .position = {156, 38},
                               .color = pal::ink,
                               .minScale = 30.0f / 46});
  r.detail->wrap = true;
  r.button = &kit::Button(*r.row, {.name = buttonName,
                                   .text = buttonText,
                                   .style = style,
                                   .size = kButton,
                                   .fontSize = 56,
                                   .icon = buttonIcon});
  r.button->object().Get<engine::ui::Rect>()->At({1, 0.5f}, kButton, {-16, -4});
  return r;
}

void OnClick(engine::ui::Button& button, std::function<void()> click) {
  button.Own(button.onClick.Subscribe(std::move(click)));
}

void Buy(const std::string& id) {
  auto* offers = OfferService::inst.Get();
  if (!offers) return;
  if (const OfferDef* offer = offers->Find(id)) offers->Buy(*offer);
}

}  // namespace

Object& BuildBankScreen(Object& canvas, core::ui::ShellHost& host) {
  Object& screen = kit::Screen(canvas, "BankLayer");
  screen.Add<Image>().color = pal::paper;
  Object& card =
      kit::Card(screen, {.name = "BankCard", .size = {960, 0}, .anchor = {0.5f, 0.47f}, .spacing = 22});
  card.Add<engine::ui::FitGroup>(kRowTitles);
  kit::Title(card, {.key = "tabs.bank", .size = 120});
  auto& panel = screen.Add<BankPanel>();
  panel.host = &host;

  auto* offers = OfferService::inst.Get();
  BankRow starter =
      Row(card, "StarterRow", offers ? offers->starterOffer.icon : "icons/starter-pack.svg", "STARTER PACK",
          "BankStarterButton", offers ? offers->starterOffer.price : "", kit::Style::go);
  Keyed(*starter.title, "bank.starter");
  panel.starterRow = Ref<Object>(starter.row);
  panel.starterDetail = Ref<Label>(starter.detail);
  // Under the title, what the pack holds: a skipit and a coin, each with its count.
  starter.detail->object().SetActive(false);
  Object& goods =
      Place(*starter.row,
            {.name = "Contents", .anchor = {0, 0.5f}, .size = {kTextWidth, 64}, .position = {160, 36}});
  Picture(Place(goods, {.name = "Skipit", .anchor = {0, 0.5f}, .size = {60, 60}}), "icons/skipit.svg");
  panel.starterSkipits = Ref<Label>(&TextBox(goods, {.name = "Skipits",
                                                     .size = 46,
                                                     .anchor = {0, 0.5f},
                                                     .box = {80, 60},
                                                     .position = {66, 0},
                                                     .color = pal::ink}));
  Picture(Place(goods, {.name = "Coin", .anchor = {0, 0.5f}, .size = {60, 60}, .position = {156, 0}}),
          "icons/coin.svg");
  panel.starterCoins = Ref<Label>(&TextBox(goods, {.name = "Coins",
                                                   .size = 46,
                                                   .anchor = {0, 0.5f},
                                                   .box = {kTextWidth - 222, 60},
                                                   .position = {222, 0},
                                                   .color = pal::ink}));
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
  reward.def = {.oneShot = false,
                .rewardId = core::services::AnalyticsController::Placement(
                    core::services::AnalyticsController::RVType::extraCoinsBank)};
  panel.gift = Ref<core::ui::SkipitButton>(&reward);
  PayLooks(reward, gift.button->object());
  // The icon the gift's button shows for its cost: "video" or "skipit".
  panel.payWatch = engine::base::Watch::Text("bank.giftIcon", [b = Ref<Object>(&gift.button->object())] {
    const Object* skipit = b ? b->Find("SkipitIcon") : nullptr;
    return std::string(skipit && skipit->activeSelf() ? "skipit" : "video");
  });
  // Once taken, the gift's row stays and says when the next one comes: the button gives way to a clock
  // that counts down to midnight, when the daily cooldown ends.
  Object& wait =
      Place(*gift.row, {.name = "GiftWait", .anchor = {1, 0.5f}, .size = kButton, .position = {-16, -4}});
  Backing(wait, engine::ui::Darker(pal::paper, 0.16f), 40);
  Picture(Place(wait, {.name = "Clock", .anchor = {0, 0.5f}, .size = {84, 84}, .position = {18, 0}}),
          "icons/clock.svg");
  panel.giftWait = Ref<Label>(&TextBox(wait, {.name = "Time",
                                              .size = 52,
                                              .anchor = {1, 0.5f},
                                              .box = {kButton.x - 120, 80},
                                              .position = {-14, 0},
                                              .color = pal::night}));
  wait.SetActive(false);
  // The countdown as the row shows it, empty while the gift's button stands there instead.
  panel.waitWatch = engine::base::Watch::Text("bank.giftWait", [w = panel.giftWait]() -> std::string {
    return w && w->object().ActiveInHierarchy() ? w->text : "";
  });
  auto& cooldown = screen.Add<meta::offers::CooldownElement>();
  cooldown.timerId = kGiftTimer;
  cooldown.target = Ref<Object>(&gift.button->object());
  panel.giftCooldown = Ref<meta::offers::CooldownElement>(&cooldown);
  panel.readyWatch = engine::base::Watch::Number(
      "bank.giftEnabled", [g = panel.gift]() -> double { return g && g->Enabled() ? 1 : 0; });
  panel.watch = engine::base::Watch::Number(
      "bank.giftCooling", [c = panel.giftCooldown]() -> double { return c && c->Cooling() ? 1 : 0; });
  if (offers) offers->giftCooldown = Ref<meta::offers::CooldownElement>(&cooldown);
  reward.Own(reward.OnReward.Subscribe([] {
    if (auto* offers = OfferService::inst.Get()) offers->ExtraCoinRV();
  }));

  if (offers)
    for (const OfferDef& offer : offers->offers) {
      BankRow row = Row(card, "Offer_" + offer.id, offer.icon, offer.title, "BankBuy_" + offer.id,
                        offer.price, kit::Style::go);
      // A pack the tables do not know keeps its content title.
      if (const std::string key = "bank.offer." + offer.id; engine::ui::Localization::Get().Has(key))
        Keyed(*row.title, key);
      Keyed(*row.detail, offer.type == meta::offers::OfferType::skipits ? "bank.skipits" : "bank.coins",
            {{"count", std::to_string(offer.amount)}});
      OnClick(*row.button, [id = offer.id] { Buy(id); });
    }

  BankRow guns = Row(card, "GunsRow", "icons/bolt.svg", "GUNS BUNDLE", "BankGunsButton", Tr("bank.open"),
                     kit::Style::coin);
  Keyed(*guns.title, "bank.guns");
  Keyed(*guns.button, "bank.open");
  panel.gunsRow = Ref<Object>(guns.row);
  panel.gunsDetail = Ref<Label>(guns.detail);
  screen.SetActive(false);
  return screen;
}

namespace {

Object& BuildStarterPopup(Object& canvas, StarterWidgets& widgets) {
  Object& layer = kit::Screen(canvas, "StarterLayer");
  Dim(layer);
  Object& card = kit::Card(layer, {.name = "StarterCard", .spacing = 30});
  kit::Title(card, {.key = "bank.starter", .size = 120, .height = 160});
  // The pack itself, in a glow.
  Object& art = card.CreateChild("Art");
  art.Add<engine::ui::Rect>().size = {800, 230};
  Object& glow = Place(art, {.name = "Glow", .size = {330, 330}});
  glow.Get<engine::ui::Rect>()->overlay = true;  // a halo that may reach the lines around it
  Picture(glow, "icons/glow.svg");
  auto* offers = OfferService::inst.Get();
  Picture(Place(art, {.name = "Pack", .size = {230, 230}}),
          offers ? offers->starterOffer.icon : "icons/starter-pack.svg");
  widgets.promo = Ref<Label>(&kit::Title(
      card,
      {.text = "BEST SELLER!", .size = 80, .height = 110, .color = pal::coin, .outline = 8, .wrap = false}));
  Object& goods = card.CreateChild("Goods");
  goods.Add<engine::ui::Rect>().size = {800, 130};
  widgets.skipits = Ref<Label>(&kit::Amount(
      Place(goods, {.name = "SkipitsSlot", .anchor = {0, 0.5f}, .size = {360, 120}, .position = {20, 0}}),
      {.name = "Skipits", .icon = "icons/skipit.svg", .value = "0", .size = {360, 120}, .fontSize = 70}));
  widgets.coins = Ref<Label>(&kit::Amount(
      Place(goods, {.name = "CoinsSlot", .anchor = {1, 0.5f}, .size = {360, 120}, .position = {-20, 0}}),
      {.name = "Coins", .icon = "icons/coin.svg", .value = "0", .size = {360, 120}, .fontSize = 70}));
  widgets.popupTimer = Ref<Label>(&kit::Text(card, {.size = 50, .height = 80, .wrap = false}));
  auto& buy = kit::Button(card, {.name = "StarterBuyButton",
                                 .text = offers ? offers->starterOffer.price : "",
                                 .style = kit::Style::go,
                                 .onClick = [] {
                                   if (auto* o = OfferService::inst.Get()) o->Buy(o->starterOffer);
                                 }});
  (void)buy;
  kit::Button(card, {.name = "StarterCloseButton",
                     .key = "bank.later",
                     .style = kit::Style::paper,
                     .onClick = [l = Ref<Object>(&layer)] {
                       if (l) l->SetActive(false);
                     }});
  layer.SetActive(false);
  return layer;
}

// The guns bundle's panel: one tile per part with its count, the buy button and the thanks once bought.
Object& BuildGunsPanel(Object& canvas, core::ui::UIManager& ui) {
  Object& layer = kit::Screen(canvas, "GunsBundleLayer");
  Dim(layer);
  Object& card = kit::Card(layer, {.name = "GunsCard", .spacing = 30});
  kit::Title(card, {.key = "bank.guns", .size = 120, .height = 160});
  Object& grid = card.CreateChild("Tiles");
  grid.Add<engine::ui::Rect>().size = {800, 620};
  auto& g = grid.Add<engine::ui::Grid>();
  grid.Add<engine::ui::FitGroup>("gunName");
  g.cellSize = {240, 300};
  g.spacing = {40, 20};
  auto* offers = OfferService::inst.Get();
  const auto& catalog = meta::inventory::CartPartCatalog::Packaged();
  for (const auto& [id, count] :
       meta::offers::guns_bundle::Group(offers ? offers->Guns() : std::vector<std::string>{})) {
    const auto* part = catalog.Find(id);
    if (!part) {
      engine::base::Log::Warning("CartPart not found for gun ID: {}", id);
      continue;
    }
    auto& tile = BuildRewardItem(grid, *part);
    tile.object().name = "Tile_" + id;
    if (auto* name = tile.text.Get()) name->fitGroup = "gunName";
    tile.SetNew(false);
    if (auto* amount = tile.amountText.Get(); amount && count > 1) {
      amount->text = "x" + std::to_string(count);
      amount->object().SetActive(true);
    }
  }
  Object& thanks = card.CreateChild("Thanks");
  thanks.Add<engine::ui::Rect>().size = {800, 90};
  TextBox(thanks, {.name = "Text", .key = "bank.added", .size = 60, .box = {780, 80}, .color = pal::go});
  thanks.SetActive(false);
  kit::Button(card, {.name = "GunsBuyButton",
                     .text = offers ? offers->gunsOffer.price : "",
                     .style = kit::Style::go,
                     .onClick = [] {
                       if (auto* o = OfferService::inst.Get()) o->Buy(o->gunsOffer);
                     }});
  kit::Button(card, {.name = "GunsCloseButton",
                     .key = "common.close",
                     .style = kit::Style::paper,
                     .onClick = [l = Ref<Object>(&layer)] {
                       if (l) l->SetActive(false);
                     }});
  if (offers) {
    offers->Listen(offers->OnGunsPromo, [l = Ref<Object>(&layer), t = Ref<Object>(&thanks)] {
      if (t) t->SetActive(false);
      if (l) l->SetActive(true);
    });
    // The thanks shows, then the home screen a moment later, where the parts land on their buttons.
    offers->Listen(offers->OnGunsBought, [l = Ref<Object>(&layer), t = Ref<Object>(&thanks),
                                          u = Ref<core::ui::UIManager>(&ui), o = Ref<OfferService>(offers)] {
      if (t) t->SetActive(true);
      if (!o) return;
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
  if (!offers || offers->upgradeOffer.id.empty() || !card) return;
  const OfferDef& offer = offers->upgradeOffer;
  BankRow row =
      Row(*card, "GarageOfferRow", offer.icon, offer.title, "GarageOfferButton", offer.price, kit::Style::go);
  row.row->Get<engine::ui::Rect>()->size = {880, 170};                    // as wide as the tracks' rows
  row.title->object().Get<engine::ui::Rect>()->size.x = kTextWidth + 40;  // the width up to the button
  Keyed(*row.title, "garage.offer", {{"count", std::to_string(meta::offers::kOfferLevels)}});
  // Under the title, the three tracks' own icons say which levels rise, in any language.
  row.detail->object().SetActive(false);
  const char* const icons[] = {"icons/inkpot.svg", "icons/shield.svg", "icons/bolt.svg"};
  for (int i = 0; i < 3; ++i)
    Picture(Place(*row.row, {.name = "Track" + std::to_string(i + 1),
                             .anchor = {0, 0.5f},
                             .size = {64, 64},
                             .position = {160.0f + 84.0f * i, 36}}),
            icons[i]);
  OnClick(*row.button, [id = offer.id] { Buy(id); });
}

}  // namespace

void BindOffers(engine::scene::Scene& scene, core::controller::GameController& gc, core::ui::UIManager& ui) {
  (void)scene;
  (void)gc;
  Object& canvas = ui.object();
  BuildGarageOffer(canvas);
  auto& widgets = canvas.Add<StarterWidgets>();
  widgets.ui = Ref<core::ui::UIManager>(&ui);
  widgets.popup = Ref<Object>(&BuildStarterPopup(canvas, widgets));
  Object& guns = BuildGunsPanel(canvas, ui);
  if (Object* open = canvas.FindDeep("BankGunsButton"))
    if (auto* button = open->Get<engine::ui::Button>())
      OnClick(*button, [g = Ref<Object>(&guns)] {
        if (!g) return;
        if (Object* thanks = g->FindDeep("Thanks")) thanks->SetActive(false);
        g->SetActive(true);
      });
  if (ui.layers.draw) {
    const auto* offers = OfferService::inst.Get();
    // At the head of the left column under the enemy preview; the countdown sits on the button's foot.
    Object& slot = Place(LeftSlot(*ui.layers.draw, "StarterHolder", {170, 200}),
                         {.name = "StarterSlot", .anchor = {0, 0}, .size = {170, 170}});
    // Pops in and shrinks away about its middle.
    auto& slotRect = *slot.Get<engine::ui::Rect>();
    slotRect.pivot = {0.5f, 0.5f};
    slotRect.position += slotRect.size * 0.5f;
    auto& button = kit::Button(slot, {.name = "StarterOfferButton",
                                      .style = kit::Style::coin,
                                      .onClick =
                                          [w = Ref<StarterWidgets>(&widgets)] {
                                            if (w) w->Open();
                                          },
                                      .size = {170, 170},
                                      .fontSize = 40,
                                      .icon = offers ? offers->starterOffer.icon : "icons/starter-pack.svg"});
    button.object().Get<engine::ui::Rect>()->At({0.5f, 0}, {170, 170});
    widgets.buttonTimer = Ref<Label>(&TextBox(
        slot, {.name = "Timer", .size = 36, .anchor = {0.5f, 1}, .box = {160, 44}, .position = {0, -6}}));
    widgets.button = Ref<Object>(&slot);
    widgets.watch =
        engine::base::Watch::Number("starter.button", [w = Ref<StarterWidgets>(&widgets)]() -> double {
          return w && w->button && w->button->activeSelf() ? 1 : 0;
        });
    ui.draw.starterButton = Ref<Object>(&slot);
    slot.SetActive(false);
  }
  if (auto* offers = OfferService::inst.Get())
    offers->Listen(offers->OnStarterShown, [w = Ref<StarterWidgets>(&widgets)] {
      if (w) w->Open();
    });
}

}  // namespace scenes
