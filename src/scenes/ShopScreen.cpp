/*
 * Assembles the shop's object tree and hands references to its parts to a ShopPanel, which does
 * the run-time work: the tab, tile and buy handlers are thin calls into it. BuildShopScreen adds
 * the panel first, passes it to the helpers that fill it, and hides the finished screen. A kind's
 * number, from 1 to kTabs, indexes tab faces, pages and scroll views alike, so the tabs and pages
 * have to agree on it. The random and video buttons go through a SkipitButton, whose OnReward
 * event triggers the payout. AddShopTicker is separate and puts a count badge on a tab.
 */
#include "scenes/ShopScreen.h"
#include "battle/carts/LookFace.h"
#include "core/ui/ScreenParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "battle/cameras/PerspectiveSwitcher.h"
#include "battle/carts/Cart.h"
#include "battle/carts/CartBounds.h"
#include "battle/carts/CartBuilder.h"
#include "battle/carts/Piece.h"
#include "battle/carts/SkinCatalog.h"
#include "battle/carts/SkinSet.h"
#include "core/services/AudioManager.h"
#include "core/ui/SkipitButton.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Watch.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitGroup.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/kit/Kit.h"
#include "meta/offers/GiftAmount.h"
#include "meta/offers/OfferService.h"
#include "meta/shop/NewItemOverlay.h"
#include "meta/shop/ShopPanel.h"
#include "meta/shop/ShopService.h"
#include "meta/shop/ShopTicker.h"

namespace scenes {

using namespace core::ui::parts;

namespace {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using battle::carts::SkinCatalog;
using battle::carts::SkinSet;
using battle::carts::SkinType;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Color;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;
using meta::offers::GiftAmount;
using meta::shop::kCardLift;
using meta::shop::kCardSize;
using meta::shop::kCell;
using meta::shop::kCellGap;
using meta::shop::kColumns;
using meta::shop::kKindIcons;
using meta::shop::kTabs;
using meta::shop::NewItemOverlay;
using meta::shop::ShopItem;
using meta::shop::ShopPanel;
using meta::shop::ShopService;
using meta::shop::ShopTicker;
using meta::shop::Tile;

// The picture ignores raycasts so that a tap on it reaches the button underneath.
Image& Icon(Object& o, const std::string& icon) {
  auto& image = o.Add<Image>();
  image.texture = icon;
  image.raycastTarget = false;
  return image;
}

// Tabs step by 198 and are 180 wide, which leaves gaps of 18: the first starts at 10, the second
// at 208, and a fifth would end at 982 inside the 1000-wide row. Slot 0 of tabFaces is not filled
// here, because kinds count from 1.
void BuildTabs(Object& card, ShopPanel& panel) {
  Object& row = Place(card, "KindTabs", {0.5f, 0}, {1000, 150}, {0, 30});
  for (int k = 1; k <= kTabs; ++k) {
    auto& button = kit::Button(row, std::string("ShopTab") + std::to_string(k), "", kit::Style::paper,
                               [p = Ref<ShopPanel>(&panel), k] {
                                 if (p) p->ShowTab(static_cast<SkinType>(k));
                               },
                               {{180, 140}, 40, ""});
    button.object().Get<Rect>()->At({0, 0.5f}, {180, 140}, {10 + 198.0f * (k - 1), 0});
    Object& face = Place(button.object(), "Face", {0.5f, 0.5f}, {170, 130});
    panel.tabFaces[k] = Ref<Image>(&Backing(face, pal::white, 30));
    Icon(Place(face, "Icon", {0.5f, 0.5f}, {100, 100}), kKindIcons[k]);
  }
}

// Adds one kind's scrolling page and appends its tiles to the panel's single list. The row of tabs
// ends at 30 + 150 = 180, so the page's offset of 196 leaves 16 between them.
void BuildPage(Object& card, ShopPanel& panel, SkinType type) {
  const int k = static_cast<int>(type);
  // Three whole rows, ending above the buttons; more rows scroll into the same frame.
  Object& page = Place(card, std::string("Page") + std::to_string(k), {0.5f, 0},
                       {1000, 3 * kCell.y + 2 * kCellGap}, {0, 196});
  auto& scroll = page.Add<engine::ui::ScrollView>();
  // A clear face over the whole viewport, so a drag that starts between two tiles scrolls too.
  page.Add<Image>().color = {1, 1, 1, 0};
  Object& content = page.CreateChild("Content");
  auto& rect = content.Add<Rect>();
  // Content stretches across the page's width and hangs from its top edge, so extra rows extend
  // downward. No height is set here; fitContent leaves that to the grid.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 0};
  rect.pivot = {0.5f, 0};
  auto& grid = content.Add<engine::ui::Grid>();
  content.Add<engine::ui::FitGroup>("itemName");
  grid.cellSize = kCell;
  grid.spacing = {kCellGap, kCellGap};
  grid.columns = kColumns;
  grid.fitContent = true;
  scroll.content = Ref<Rect>(&rect);
  panel.scrolls[k] = Ref<engine::ui::ScrollView>(&scroll);
  panel.pages[k] = Ref<Object>(&page);
  // The catalogue is read once, while building, so it has to be filled by then; an item added
  // later would get no tile.
  const int count = SkinCatalog::Get().Count(type);
  for (int i = 0; i < count; ++i) {
    Object& cell = content.CreateChild("Item" + std::to_string(k) + "_" + std::to_string(i));
    cell.Add<Rect>().size = kCell;
    Tile tile{type, i};
    auto& frame = cell.Add<Image>();
    frame.cornerRadius = 32;
    frame.edgeDepth = 12;
    frame.color = engine::ui::Darker(pal::paper, 0.08f);
    tile.frame = Ref<Image>(&frame);
    auto& button = cell.Add<engine::ui::Button>();
    // The tile passes its index alone, so the panel must already know which kind is being shown.
    // The index is captured by value because the loop variable is gone by the time of a tap.
    button.Own(button.onClick.Subscribe([p = Ref<ShopPanel>(&panel), i] {
      if (p) p->Choose(i);
    }));
    Object& face = Place(cell, "Face", {0.5f, 0}, {124, 124}, {0, 10});
    // An item without a face leaves the picture reference as Tile initialises it, so code using
    // tile.picture must allow for that. Likewise, an item the catalogue can't find keeps an empty
    // name.
    if (Image* picture = LookFace(face, type, i)) tile.picture = Ref<Image>(picture);
    const auto* def = SkinCatalog::Get().Find(type, i);
    // The page's names share one size, which the strings keep readable.
    Label& name = TextBox(cell, "Name", "", 36, {0.5f, 1}, {kCell.x, 36}, {0, -56}, pal::night, 30.0f / 36);
    // Must match the name given to the FitGroup on the content, or this label drops out of the
    // shared sizing.
    name.fitGroup = "itemName";
    if (def) Keyed(name, SkinCatalog::TextKeyOf(type, *def));
    // The coin covers 6 to 46 across the tag, and the price box starts at 164 - 8 - 110 = 46, so
    // the two meet without overlapping. A wider price box would run under the coin.
    Object& lock = Place(cell, "Lock", {0.5f, 1}, {164, 48}, {0, -6});
    Backing(lock, pal::night, 24);
    Icon(Place(lock, "Coin", {0, 0.5f}, {40, 40}, {6, 0}), "icons/coin.svg");
    tile.price =
        Ref<Label>(&TextBox(lock, "Price", "", 34, {1, 0.5f}, {110, 44}, {-8, 0}, pal::white, 30.0f / 34));
    tile.lock = Ref<Object>(&lock);
    Object& check = Place(cell, "Check", {1, 0}, {64, 64}, {-2, 2});
    Icon(check, "icons/check.svg");
    tile.check = Ref<Object>(&check);
    // The list stores a copy, so every reference has to be set on the tile before this point.
    panel.tiles.push_back(tile);
  }
}

// On a canvas of its own over the menus, so that a look won away from the shop is announced too.
void BuildOverlay(engine::scene::Scene& scene, ShopPanel& panel) {
  Object& canvas = scene.Create("NewItemCanvas");
  canvas.Add<engine::ui::Canvas>().sortOrder = 60;  // over the menus, under the idle screen and pop-ups
  // The component sits on the canvas, not on the overlay it controls, so hiding the overlay does
  // not deactivate the component too.
  auto& card = canvas.Add<NewItemOverlay>();
  card.panel = Ref<ShopPanel>(&panel);
  Object& overlay = kit::Screen(canvas, "NewItemOverlay");
  Dim(overlay);
  Object& body =
      kit::Card(overlay, "NewItemCard", {.size = {860, 0}, .anchor = {0.5f, 0.45f}, .spacing = 30});
  card.title = Ref<Label>(&kit::Title(body, Tr("shop.newHat"), {120, 160}));
  Object& stage = body.CreateChild("NewItemStage");
  stage.Add<Rect>().size = {400, 400};
  Object& glow = Place(stage, "Glow", {0.5f, 0.5f}, {560, 560});
  Picture(glow, "icons/glow.svg");
  card.glow = Ref<Object>(&glow);
  Object& face = Place(stage, "NewItemFace", {0.5f, 0.5f}, {400, 400});
  card.face = Ref<Object>(&face);
  card.name = Ref<Label>(&kit::Text(body, "", {70, 100, 0, pal::night, 0, true}));
  Keyed(kit::Button(body, "NewItemWearButton", "WEAR IT", kit::Style::go,
                    [c = Ref<NewItemOverlay>(&card)] {
                      if (c) c->Wear();
                    }),
        "shop.wearIt");
  card.timer = Ref<engine::ui::Slider>(&ValueBar(body, "NewItemTimer", {600, 36}, pal::coin));
  card.overlay = Ref<Object>(&overlay);
  overlay.SetActive(false);
}

// Coins for a rewarded video, toward a look priced above the balance: the bank's gift, which shares its
// amount with the bank's and the not-enough-coins dialog's and pays through the same grant.
Object& BuildVideoCoins(Object& card, core::ui::ShellHost& host) {
  // The click callback is empty because SkipitButton takes the button over and reports through
  // OnReward; granting coins in the callback as well would bypass it.
  auto& video = kit::Button(card, "ShopVideoCoinsButton", "+0", kit::Style::video, {},
                            {{300, 120}, 52, "icons/video.svg"});
  // Hangs above the card's top right corner: from -150 to -30, leaving 30 clear.
  video.object().Get<Rect>()->At({1, 0}, {300, 120}, {-30, -150});
  auto& reward = video.object().Add<core::ui::SkipitButton>();
  reward.host = &host;
  reward.button = Ref<engine::ui::Button>(&video);
  reward.def = {.oneShot = false, .rewardId = "extraShopCoins"};
  reward.Own(reward.OnReward.Subscribe([] {
    // The service is looked up at payout, not at build time, so it may be created after this
    // screen. If there is none, nothing is granted.
    if (auto* offers = meta::offers::OfferService::inst.Get()) offers->ExtraCoinRV();
  }));
  auto& amount = video.object().Add<GiftAmount>();
  amount.label = Ref<Label>(video.object().GetInChildren<Label>());
  return video.object();
}

}  // namespace

// The ticker goes on the tab and not on the badge, since the badge starts hidden and the ticker
// holds the reference needed to show it.
void AddShopTicker(Object& tab) {
  Object& badge = Place(tab, "ShopTicker", {1, 0}, {84, 84}, {-6, -20});
  badge.Get<Rect>()->overlay = true;  // stands on the tab's corner
  Backing(badge, pal::enemy, 42, 6);
  Label& count = TextBox(badge, "Count", "0", 48, {0.5f, 0.5f}, {70, 70});
  auto& ticker = tab.Add<ShopTicker>();
  ticker.badge = Ref<Object>(&badge);
  ticker.count = Ref<Label>(&count);
  badge.SetActive(false);
}

// Returns the screen inactive, so the caller has to show it. The address of `host` is kept by both
// reward buttons and must stay valid as long as they do.
Object& BuildShopScreen(Object& canvas, core::ui::ShellHost& host) {
  Object& screen = kit::Screen(canvas, "ShopLayer");
  auto& panel = screen.Add<ShopPanel>();
  // The top of the screen stays open: the drawing view shows the player's cart wearing the looks.

  Object& card = Place(screen, "ShopCard", {0.5f, 1}, kCardSize, {0, -kCardLift});
  auto& bg = card.Add<Image>();
  bg.color = pal::paper;
  bg.cornerRadius = 60;
  bg.edgeDepth = 16;
  bg.outlineWidth = 6;
  bg.outlineColor = pal::outline;
  BuildTabs(card, panel);
  for (int k = 1; k <= kTabs; ++k) BuildPage(card, panel, static_cast<SkinType>(k));
  panel.itemName = Ref<Label>(&TextBox(screen, "Title", "", 90, {0.5f, 0}, {800, 120}, {0, 160}));

  // The price is left blank in the text for now; the panel gets the label below so that it can
  // write the real one.
  auto& action = kit::Button(card, "ShopActionButton", Tr("shop.buy", {{"price", ""}}), kit::Style::go,
                             [p = Ref<ShopPanel>(&panel)] {
                               if (p) p->Act();
                             },
                             {{560, 150}, 64, ""});
  // Shifted 150 left of centre to make room for the random button. The action ends 130 right of
  // centre and the other starts 330 from the right edge, so they stay apart while the card is
  // wider than 920.
  action.object().Get<Rect>()->At({0.5f, 1}, {560, 150}, {-150, -30});
  panel.action = Ref<Object>(&action.object());
  panel.actionText = Ref<Label>(action.object().GetInChildren<Label>());
  auto& random = kit::Button(card, "ShopRandomButton", Tr("shop.random", {{"price", ""}}), kit::Style::video,
                             {}, {{300, 150}, 48, "icons/dice.svg"});
  random.object().Get<Rect>()->At({1, 1}, {300, 150}, {-30, -30});
  panel.randomButton = Ref<Object>(&random.object());
  auto& reward = random.object().Add<core::ui::SkipitButton>();
  reward.host = &host;
  reward.button = Ref<engine::ui::Button>(&random);
  reward.def = {.oneShot = false, .tryIngameCurrency = true, .rewardId = "shopRandom"};
  // The dice's corner badge says how the button pays: a coin, a video or a skip-it.
  Object* dice = random.object().Find("Icon");
  // Falls back to the button itself when it has no child called Icon, so the badges always have a
  // parent.
  auto badge = [&](const char* name, const char* icon) {
    Object& o = Place(dice ? *dice : random.object(), name, {1, 1}, {56, 56}, {14, 10});
    Icon(o, icon);
    return Ref<Object>(&o);
  };
  reward.ingameCurrencyObject = badge("CoinLook", "icons/coin.svg");
  reward.skipitOrRV.push_back(
      {badge("VideoLook", "icons/video.svg"), badge("SkipitLook", "icons/skipit.svg")});
  reward.Own(reward.OnReward.Subscribe([p = Ref<ShopPanel>(&panel)] {
    if (p) p->UnlockRandom();
  }));
  panel.randomReward = Ref<core::ui::SkipitButton>(&reward);
  // The badges added above hold images and no labels, so this search still finds the button's own
  // text.
  panel.randomText = Ref<Label>(random.object().GetInChildren<Label>());
  panel.videoCoins = Ref<Object>(&BuildVideoCoins(card, host));
  // Built from the scene rather than under the screen, so hiding the screen on the next line
  // leaves the pop-up's canvas active.
  BuildOverlay(canvas.scene(), panel);
  screen.SetActive(false);
  return screen;
}

}  // namespace scenes
