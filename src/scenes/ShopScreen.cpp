#include "scenes/ShopScreen.h"
#include "scenes/LookFace.h"
#include "scenes/ScreenParts.h"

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
#include "meta/offers/OfferService.h"
#include "meta/shop/ShopService.h"

namespace scenes {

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
using meta::shop::ShopItem;
using meta::shop::ShopService;

constexpr int kTabs = meta::shop::ShopManager::kTabs;
constexpr std::array<const char*, kTabs + 1> kKindIcons{
    "", "icons/hat.svg", "icons/character.svg", "icons/wheel.svg", "icons/ball.svg", "icons/flag.svg"};
constexpr std::array<const char*, kTabs + 1> kNewTitles{
    "", "shop.newHat", "shop.newRider", "shop.newWheels", "shop.newBalls", "shop.newFlag"};
constexpr glm::vec2 kCell{180, 224};  // design units: five to a row, three whole rows in view
constexpr float kCellGap = 16;
constexpr int kColumns = 5;
// The preview: the player's cart framed in the top of the screen, in world units of the drawing view.
constexpr float kPreviewHalfHeight = 8;  // world units: the least zoom of the preview
constexpr float kPreviewMargin = 0.6f;   // world units around the cart
// Design units: the shop's card stands on the tab bar, and the preview shows the cart between the look's
// name and the card's top.
constexpr glm::vec2 kCardSize{1040, 1090};
constexpr float kFocusSeconds = 1;  // the list's glide to the worn look when a tab opens
constexpr float kCardLift = 210, kPreviewTop = 290;

Image& Icon(Object& o, const std::string& icon) {
  auto& image = o.Add<Image>();
  image.texture = icon;
  image.raycastTarget = false;
  return image;
}

struct Tile {
  SkinType type = SkinType::hat;
  int index = 0;
  Ref<Object> lock, check;
  Ref<Label> price;
  Ref<Image> frame, picture;
};

// The shop's behaviour on its screen: tabs, tiles, the tried-on look, the action button and the overlay.
class ShopPanel : public engine::scene::Comp<ShopPanel> {
 public:
  std::array<Ref<Object>, kTabs + 1> pages;
  std::array<Ref<engine::ui::ScrollView>, kTabs + 1> scrolls;
  std::array<Ref<Image>, kTabs + 1> tabFaces;
  std::vector<Tile> tiles;
  Ref<Label> itemName, actionText;
  Ref<Object> action, randomButton;
  Ref<core::ui::SkipitButton> randomReward;  // pays for the random look before it is drawn
  Ref<Label> randomText;
  Ref<Object> videoCoins;  // the coins-for-a-video button, shown while looks are sold one by one
  SkinType tab = SkinType::hat;
  int chosen = 0;  // the look tried on in the tab

  void OnEnable() override {
    auto* shop = ShopService::inst.Get();
    if (!bound_ && shop) {
      bound_ = true;
      // The picture on the tile tried on, as drawn: "icons/looks/hat-crown.svg".
      watch_ = engine::base::Watch::Text("shop.chosen.picture", [self = Ref<ShopPanel>(this)] {
        return self.Get() ? self->ChosenPicture() : std::string();
      });
      // The beads that join the kit in the preview; 0 when the cart was drawn or the shop is closed.
      beadsWatch_ =
          engine::base::Watch::Number("shop.previewBeads", [self = Ref<ShopPanel>(this)]() -> double {
            if (!self) return 0;
            return static_cast<double>(
                std::count_if(self->previewBeads_.begin(), self->previewBeads_.end(),
                              [](const Ref<Object>& b) { return b && !b->IsDestroyed(); }));
          });
      Listen(shop->OnChanged, [this] { Refresh(); });
      Listen(shop->OnItemsUpdated, [this] { React(); });
    }
    FramePreview(true);
    ShowTab(static_cast<SkinType>(shop ? shop->lastTab : 1));
  }

  void LateUpdate(float) override { ShowRandomLook(); }

  void OnDisable() override {
    SkinSet::EndPreviews();
    FramePreview(false);
  }

  void ShowTab(SkinType type) {
    tab = type;
    if (auto* shop = ShopService::inst.Get()) shop->lastTab = static_cast<int>(type);
    for (int k = 1; k <= kTabs; ++k) {
      if (auto* p = pages[k].Get()) p->SetActive(k == static_cast<int>(type));
      if (auto* f = tabFaces[k].Get()) f->color = k == static_cast<int>(type) ? pal::coin : pal::white;
    }
    SkinSet::EndPreviews();
    Choose(SkinSet::GetLoadedIndex(type) < 0 ? 0 : SkinSet::GetLoadedIndex(type));
    FocusOnChosen();
  }

  void Choose(int index) {
    chosen = index;
    SkinSet::EndPreviews();
    SkinSet::Preview(tab, index);
    Refresh();
  }

  // While the shop is open, every rider in view greets a new or newly worn look, and every change of the
  // coins, with one of its reactions.
  void React() {
    if (!object().ActiveInHierarchy()) return;
    static const char* const kReactions[] = {"Clap", "Cheer", "Wave"};
    const char* reaction = kReactions[engine::base::Random::Cosmetic().Range(0, 3)];
    for (auto* animator : scene().FindComponents<engine::anim::Animator>())
      if (animator->object().name == "Rider") animator->SetTrigger(reaction);
  }

  void Act() {
    auto* shop = ShopService::inst.Get();
    if (!shop || !shop->manager) return;
    const ShopItem* item = shop->manager->FindItemByIndex(tab, chosen);
    if (!item) return;
    if (!item->unlocked)
      shop->TryToUnlock(tab, chosen);
    else if (!shop->manager->IsSelected(*item))
      Wear(tab, chosen);
  }

  // The random button has already been paid in coins, a skipit or a video.
  void UnlockRandom() {
    if (auto* shop = ShopService::inst.Get()) shop->BuyRandom(tab, true);
  }

  void Wear(SkinType type, int index) {
    auto* shop = ShopService::inst.Get();
    if (!shop) return;
    shop->SetSkin(type, index);
    if (auto* audio = core::services::AudioManager::instance.Get()) audio->PlayUI("upgradePaid");
  }

  void Refresh() {
    auto* shop = ShopService::inst.Get();
    if (!shop || !shop->manager) return;
    const auto& m = *shop->manager;
    const int coins = shop->Coins();
    // With the random shop on, locked looks are won only at random: no prices, no buying one by one.
    const bool randomOnly = m.config().randomShopEnabled;
    for (auto& tile : tiles) {
      const ShopItem* item = m.FindItemByIndex(tile.type, tile.index);
      if (!item) continue;
      const bool special = shop->ShowsSpecial(*item);
      const bool coinShown = !randomOnly && !special;
      if (auto* l = tile.lock.Get()) {
        l->SetActive(!item->unlocked);
        if (auto* coin = l->Find("Coin")) coin->SetActive(coinShown);
      }
      if (auto* c = tile.check.Get()) c->SetActive(m.IsSelected(*item));
      if (auto* p = tile.price.Get()) {
        // A word in place of a price takes the whole pill, the coin's room too.
        if (auto* r = p->object().Get<Rect>())
          coinShown ? r->At({1, 0.5f}, {110, 44}, {-8, 0}) : r->At({0.5f, 0.5f}, {156, 44});
        p->text = item->unlocked ? ""
                  : special      ? Tr("shop.special")
                  : randomOnly   ? Tr("shop.locked")
                                 : std::to_string(item->price);
        p->color = special || randomOnly || coins >= item->price ? pal::white : pal::enemy;
      }
      if (auto* f = tile.frame.Get())
        f->color =
            tile.type == tab && tile.index == chosen ? pal::coin : engine::ui::Darker(pal::paper, 0.08f);
    }
    const ShopItem* item = m.FindItemByIndex(tab, chosen);
    if (item) {
      if (auto* n = itemName.Get()) n->text = Tr(item->textKey);
      if (auto* a = actionText.Get())
        a->text = !item->unlocked       ? (randomOnly ? Tr("shop.locked")
                                                      : Tr("shop.buy", {{"price", std::to_string(item->price)}}))
                  : m.IsSelected(*item) ? Tr("shop.worn")
                                        : Tr("shop.wear");
      if (auto* b = action.Get()) {
        if (auto* button = b->Get<engine::ui::Button>())
          button->interactable = item->unlocked ? !m.IsSelected(*item) : !randomOnly;
      }
    }
    if (auto* r = randomButton.Get()) r->SetActive(m.AnyLocked(tab));
    if (auto* v = videoCoins.Get()) v->SetActive(!randomOnly);
    const int randomPrice = m.RandomPrice(static_cast<int>(tab));
    if (auto* r = randomReward.Get()) {
      r->def.ingameCurrencyCost = randomPrice;
      r->UpdateMode();
    }
    shownPrice_ = -1;  // written again, in the current language
    ShowRandomLook();
  }

  // Coins pay: a green button with its price; else a video's (or a skip-it's) purple without one. The
  // coins and the videos change while the shop is open, so this follows every frame.
  void ShowRandomLook() {
    auto* r = randomReward.Get();
    if (!r) return;
    const bool coinsPay = r->Mode().currencyLook;
    if (coinsPay == coinsLook_ && shownPrice_ == r->def.ingameCurrencyCost) return;
    coinsLook_ = coinsPay;
    shownPrice_ = r->def.ingameCurrencyCost;
    if (auto* face = r->object().Get<Image>()) face->color = coinsPay ? pal::go : pal::video;
    if (auto* t = randomText.Get())
      t->text = Tr("shop.random", {{"price", coinsPay ? std::to_string(shownPrice_) : std::string()}});
  }

  // Scrolls the tab's list so that the chosen tile shows, gliding there over kFocusSeconds.
  void FocusOnChosen() {
    auto* scroll = scrolls[static_cast<size_t>(tab)].Get();
    if (!scroll) return;
    const int row = chosen / kColumns;
    const float to = std::min(std::max(0.0f, (row - 1) * (kCell.y + kCellGap)), scroll->MaxOffset().y);
    auto& tweens = engine::tween::Tweens::Of(scene());
    tweens.Kill(scroll->object());
    tweens
        .Number(scroll->offset().y, to, kFocusSeconds,
                [s = Ref<engine::ui::ScrollView>(scroll)](float y) {
                  if (s) s->SetOffset({s->offset().x, y});
                })
        .SetEase(engine::tween::Ease::inOutQuad)
        .SetTarget(scroll->object())
        .SetIgnoreTimeScale();
  }

  // Zooms the drawing view onto the player's cart while the shop is open, and back.
  void FramePreview(bool on) {
    auto* camera = engine::render::Camera::Main();
    if (!camera) return;
    auto* projection = camera->object().Get<battle::cameras::PerspectiveSwitcher>();
    auto& at = camera->object().transform.localPosition;
    if (on && !framed_) {
      battle::carts::Cart* player = nullptr;
      for (auto* cart : scene().FindComponents<battle::carts::Cart>())
        if (!cart->isEnemy) player = cart;
      if (!player) return;
      framed_ = true;
      saved_ = at;
      if (projection) savedSize_ = projection->orthographicSize;
      HideRings(*player);
      JoinKit(*player);
      // What the cart shows, whole and centred in the room above the card, on any screen height.
      const auto* canvas = object().GetInParent<engine::ui::Canvas>();
      const float screenHeight = canvas ? canvas->designSize().y : 1920;
      const float roomBottom = screenHeight - kCardLift - kCardSize.y;
      const float roomCentre = (kPreviewTop + roomBottom) / 2 / screenHeight;  // fractions of the screen
      const float roomHeight = std::max(roomBottom - kPreviewTop, 100.0f) / screenHeight;
      const float aspect = projection && projection->aspect > 0 ? projection->aspect : 9.0f / 16;
      const glm::vec3 c = player->transform().Position();
      glm::vec2 centre(c);
      float halfHeight = kPreviewHalfHeight;
      if (const auto bounds = battle::carts::CartBounds::Of(*player)) {
        centre = bounds->Centre();
        const glm::vec2 half = bounds->Size() * 0.5f + kPreviewMargin;
        halfHeight = std::max({halfHeight, half.x / aspect, half.y / roomHeight});
      }
      at = {centre.x, centre.y - (0.5f - roomCentre) * 2 * halfHeight, at.z};
      if (projection) {
        projection->orthographicSize = halfHeight;
        projection->Build(projection->aspect);
      }
    } else if (!on && framed_) {
      framed_ = false;
      for (auto& bead : previewBeads_)
        if (bead) bead->Destroy();
      previewBeads_.clear();
      for (auto& ring : hiddenRings_)
        if (ring) ring->SetActive(true);
      hiddenRings_.clear();
      at = saved_;
      if (projection) {
        projection->orthographicSize = savedSize_;
        projection->Build(projection->aspect);
      }
    }
  }

  // The drawing's link rings belong to the drawing, not to the picture of the cart.
  void HideRings(battle::carts::Cart& cart) {
    for (auto* piece : cart.object().GetAllInChildren<battle::carts::Piece>(true))
      for (Object* ring : {piece->outline ? &piece->outline->object() : nullptr, piece->checkbox.Get(),
                           piece->warnbox.Get()})
        if (ring && ring->activeSelf()) {
          ring->SetActive(false);
          hiddenRings_.emplace_back(ring);
        }
  }

  // Before the round's drawing the cart is a kit of loose wheels, seat and weapons. The preview joins
  // them with a stroke of beads, as a drawn cart would be, so the bead look shows on a whole cart; the
  // beads are only a picture: the cart does not count them and they go when the shop closes.
  void JoinKit(battle::carts::Cart& cart) {
    for (auto* piece : cart.object().GetAllInChildren<battle::carts::Piece>(true))
      if (piece->object().name.rfind("Segment", 0) == 0) return;  // drawn already: shown as it is
    std::vector<glm::vec2> wheels;
    for (const auto& w : cart.wheels)
      if (w) wheels.push_back(glm::vec2(w->object().transform.localPosition));
    if (wheels.empty() || !cart.seat) return;
    const float step = cart.segment.size.x > 0 ? cart.segment.size.x : 0.6f;  // world units
    std::vector<glm::vec2> beads;
    const auto line = [&](glm::vec2 a, glm::vec2 b) {
      const int n = std::max(1, static_cast<int>(std::round(glm::distance(a, b) / step)));
      for (int i = 0; i <= n; ++i) {
        const glm::vec2 p = glm::mix(a, b, static_cast<float>(i) / static_cast<float>(n));
        if (std::none_of(beads.begin(), beads.end(),
                         [&](glm::vec2 q) { return glm::distance(p, q) < step * 0.7f; }))
          beads.push_back(p);
      }
    };
    const auto [back, front] =
        std::minmax_element(wheels.begin(), wheels.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    const float axle = (back->y + front->y) / 2;
    line(*back, *front);
    const glm::vec2 seat(cart.seat->object().transform.localPosition);
    const glm::vec2 underSeat{seat.x, seat.y - step};
    line({seat.x, axle}, underSeat);
    for (const auto& w : cart.weapons)
      if (w) line(underSeat, glm::vec2(w->object().transform.localPosition));
    for (size_t i = 0; i < beads.size(); ++i) {
      battle::carts::PieceDef def = cart.segment;
      def.name = "PreviewBead" + std::to_string(i);
      def.position = beads[i];
      auto& bead = battle::carts::CartBuilder::AddPiece(cart, def, cart.isEnemy);
      previewBeads_.emplace_back(&bead.object());
    }
  }

  std::string ChosenPicture() const {
    for (const auto& tile : tiles)
      if (tile.type == tab && tile.index == chosen) return tile.picture.Get() ? tile.picture->texture : "";
    return "";
  }

  bool bound_ = false;
  bool coinsLook_ = false;
  int shownPrice_ = -1;  // the random button's look as last shown; -1 writes it again
  engine::base::Watch::Handle watch_, beadsWatch_;
  bool framed_ = false;
  glm::vec3 saved_{0};
  float savedSize_ = 14;
  std::vector<Ref<Object>> hiddenRings_;   // switched back on when the preview ends
  std::vector<Ref<Object>> previewBeads_;  // the kit's stroke while the shop is open
};

// The card that announces a new look, over every screen: a roulette of looks of the kind may run first,
// then the look lands in a glow. WEAR IT puts it on; left alone, the card closes when its timer bar fills
// and puts it on all the same, so a look won or bought is worn and saved either way. However it closes
// (WEAR IT, its timer, a newer card taking its place), the announcer's close runs once.
class NewItemOverlay : public engine::scene::Comp<NewItemOverlay> {
 public:
  static constexpr float kRouletteTime = 1.25f;  // real seconds until a random look lands
  static constexpr float kTimerSeconds = 6;      // the timer bar's length, as its maximum value
  Ref<Object> overlay, face, glow;
  Ref<Label> title, name;
  Ref<engine::ui::Slider> timer;
  Ref<ShopPanel> panel;  // its tab follows a look put on while the shop is open
  ShopItem announced;

  void Start() override {
    if (auto* shop = ShopService::inst.Get())
      Listen(shop->OnNewItem, [this](const ShopItem& item, int spins, const ShopService::OnClose& onClose) {
        Announce(item, spins, onClose);
      });
    watch_ = engine::base::Watch::Number("shop.newItem",
                                         [o = overlay] { return o && o->ActiveInHierarchy() ? 1.0 : 0.0; });
  }

  // WEAR IT: closes the card and puts the look on, when the announcer's close did not.
  void Wear() {
    if (!Close()) return;
    auto* shop = ShopService::inst.Get();
    if (!shop) return;
    if (!shop->manager || !shop->manager->IsSelected(announced))
      shop->SetSkin(announced.type, announced.index);
    if (auto* audio = core::services::AudioManager::instance.Get()) audio->PlayUI("upgradePaid");
  }

  // False when the card was not showing.
  bool Close() {
    auto* o = overlay.Get();
    if (!o || !o->ActiveInHierarchy()) return false;
    ++announcement_;  // a roulette or timer still running stops here
    o->SetActive(false);
    if (auto close = std::exchange(onClose_, {})) close();
    if (panel && panel->object().ActiveInHierarchy()) panel->ShowTab(announced.type);
    return true;
  }

 private:
  // With `spins` the face first runs through random looks of the kind, slowing down, and lands on the
  // item at kRouletteTime.
  void Announce(const ShopItem& item, int spins, const ShopService::OnClose& onClose) {
    Close();  // a card still up gives way, closing as it would by itself
    announced = item;
    onClose_ = onClose;
    auto* o = overlay.Get();
    if (!o) {
      if (auto close = std::exchange(onClose_, {})) close();  // no card to wait for
      return;
    }
    const int epoch = ++announcement_;
    if (auto* t = title.Get()) t->text = Tr(kNewTitles[static_cast<size_t>(item.type)]);
    o->SetActive(true);
    auto& tweens = engine::tween::Tweens::Of(scene());
    StartTimer(tweens, epoch);
    auto* shop = ShopService::inst.Get();
    if (spins <= 0 || !shop || !shop->manager) {
      ShowFace(item.type, item.index, Tr(item.textKey), true);
      return;
    }
    ShowFace(item.type, item.index, "", false);
    for (int i = 0; i < spins; ++i) {
      const ShopItem* pick = shop->manager->GetRandomItem(false, item.type);
      if (!pick) continue;
      const float at = static_cast<float>(i * i) / static_cast<float>(spins * spins) * kRouletteTime;
      tweens.DelayedCall(
          *this, at,
          [self = Ref<NewItemOverlay>(this), epoch, type = pick->type, index = pick->index] {
            if (self && self->announcement_ == epoch) self->ShowFace(type, index, "", false);
          },
          true);
    }
    tweens.DelayedCall(
        *this, kRouletteTime,
        [self = Ref<NewItemOverlay>(this), epoch, item] {
          if (self && self->announcement_ == epoch)
            self->ShowFace(item.type, item.index, Tr(item.textKey), true);
        },
        true);
  }

  void StartTimer(engine::tween::Tweens& tweens, int epoch) {
    auto* bar = timer.Get();
    if (!bar) return;
    tweens.Kill(*bar);
    bar->max = kTimerSeconds;
    bar->Set(0);
    tweens
        .Number(0, kTimerSeconds, kTimerSeconds,
                [b = timer](float v) {
                  if (b) b->Set(v);
                })
        .SetTarget(*bar)
        .SetIgnoreTimeScale()
        .OnComplete([self = Ref<NewItemOverlay>(this), epoch] {
          if (self && self->announcement_ == epoch) self->Wear();  // closing puts the look on, saved
        });
  }

  void ShowFace(SkinType type, int index, const std::string& caption, bool landed) {
    if (auto* f = face.Get()) {
      for (auto& child : f->children()) child->Destroy();
      Object& inner = Place(*f, {.name = "Look", .size = {360, 360}});
      LookFace(inner, type, index);
    }
    if (auto* n = name.Get()) n->text = caption;
    if (auto* g = glow.Get()) g->SetActive(landed);
  }

  int announcement_ = 0;          // counts cards shown; a late step of an older one does nothing
  ShopService::OnClose onClose_;  // the shown card's; runs once when it closes
  engine::base::Watch::Handle watch_;
};

void BuildTabs(Object& card, ShopPanel& panel) {
  Object& row =
      Place(card, {.name = "KindTabs", .anchor = {0.5f, 0}, .size = {1000, 150}, .position = {0, 30}});
  for (int k = 1; k <= kTabs; ++k) {
    auto& button = kit::Button(row, {.name = std::string("ShopTab") + std::to_string(k),
                                     .style = kit::Style::paper,
                                     .onClick =
                                         [p = Ref<ShopPanel>(&panel), k] {
                                           if (p) p->ShowTab(static_cast<SkinType>(k));
                                         },
                                     .size = {180, 140},
                                     .fontSize = 40});
    button.object().Get<Rect>()->At({0, 0.5f}, {180, 140}, {10 + 198.0f * (k - 1), 0});
    Object& face = Place(button.object(), {.name = "Face", .size = {170, 130}});
    panel.tabFaces[k] = Ref<Image>(&Backing(face, pal::white, 30));
    Icon(Place(face, {.name = "Icon", .size = {100, 100}}), kKindIcons[k]);
  }
}

void BuildPage(Object& card, ShopPanel& panel, SkinType type) {
  const int k = static_cast<int>(type);
  // Three whole rows, ending above the buttons; more rows scroll into the same frame.
  Object& page = Place(card, {.name = std::string("Page") + std::to_string(k),
                              .anchor = {0.5f, 0},
                              .size = {1000, 3 * kCell.y + 2 * kCellGap},
                              .position = {0, 196}});
  auto& scroll = page.Add<engine::ui::ScrollView>();
  // A clear face over the whole viewport, so a drag that starts between two tiles scrolls too.
  page.Add<Image>().color = {1, 1, 1, 0};
  Object& content = page.CreateChild("Content");
  auto& rect = content.Add<Rect>();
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
    button.Own(button.onClick.Subscribe([p = Ref<ShopPanel>(&panel), i] {
      if (p) p->Choose(i);
    }));
    Object& face =
        Place(cell, {.name = "Face", .anchor = {0.5f, 0}, .size = {124, 124}, .position = {0, 10}});
    if (Image* picture = LookFace(face, type, i)) tile.picture = Ref<Image>(picture);
    const auto* def = SkinCatalog::Get().Find(type, i);
    // The page's names share one size, which the strings keep readable.
    Label& name = TextBox(cell, {.name = "Name",
                                 .size = 36,
                                 .anchor = {0.5f, 1},
                                 .box = {kCell.x, 36},
                                 .position = {0, -56},
                                 .color = pal::night,
                                 .minScale = 30.0f / 36});
    name.fitGroup = "itemName";
    if (def) Keyed(name, SkinCatalog::TextKeyOf(type, *def));
    Object& lock = Place(cell, {.name = "Lock", .anchor = {0.5f, 1}, .size = {164, 48}, .position = {0, -6}});
    Backing(lock, pal::night, 24);
    Icon(Place(lock, {.name = "Coin", .anchor = {0, 0.5f}, .size = {40, 40}, .position = {6, 0}}),
         "icons/coin.svg");
    tile.price = Ref<Label>(&TextBox(lock, {.name = "Price",
                                            .size = 34,
                                            .anchor = {1, 0.5f},
                                            .box = {110, 44},
                                            .position = {-8, 0},
                                            .minScale = 30.0f / 34}));
    tile.lock = Ref<Object>(&lock);
    Object& check = Place(cell, {.name = "Check", .anchor = {1, 0}, .size = {64, 64}, .position = {-2, 2}});
    Icon(check, "icons/check.svg");
    tile.check = Ref<Object>(&check);
    panel.tiles.push_back(tile);
  }
}

// On a canvas of its own over the menus, so that a look won away from the shop is announced too.
void BuildOverlay(engine::scene::Scene& scene, ShopPanel& panel) {
  Object& canvas = scene.Create("NewItemCanvas");
  canvas.Add<engine::ui::Canvas>().sortOrder = 60;  // over the menus, under the idle screen and pop-ups
  auto& card = canvas.Add<NewItemOverlay>();
  card.panel = Ref<ShopPanel>(&panel);
  Object& overlay = kit::Screen(canvas, "NewItemOverlay");
  Dim(overlay);
  Object& body =
      kit::Card(overlay, {.name = "NewItemCard", .size = {860, 0}, .anchor = {0.5f, 0.45f}, .spacing = 30});
  card.title = Ref<Label>(&kit::Title(body, {.text = Tr("shop.newHat"), .size = 120, .height = 160}));
  Object& stage = body.CreateChild("NewItemStage");
  stage.Add<Rect>().size = {400, 400};
  Object& glow = Place(stage, {.name = "Glow", .size = {560, 560}});
  Picture(glow, "icons/glow.svg");
  card.glow = Ref<Object>(&glow);
  Object& face = Place(stage, {.name = "NewItemFace", .size = {400, 400}});
  card.face = Ref<Object>(&face);
  card.name = Ref<Label>(&kit::Text(body, {.size = 70, .height = 100}));
  kit::Button(body, {.name = "NewItemWearButton",
                     .key = "shop.wearIt",
                     .style = kit::Style::go,
                     .onClick = [c = Ref<NewItemOverlay>(&card)] {
                       if (c) c->Wear();
                     }});
  card.timer = Ref<engine::ui::Slider>(
      &ValueBar(body, {.name = "NewItemTimer", .size = {600, 36}, .fill = pal::coin}));
  card.overlay = Ref<Object>(&overlay);
  overlay.SetActive(false);
}

class ShopTicker : public engine::scene::Comp<ShopTicker> {
 public:
  Ref<Object> badge;
  Ref<Label> count;

  void Update(float) override {
    auto* shop = ShopService::inst.Get();
    const int n = shop && shop->manager ? shop->manager->TickerCount(shop->Coins()) : -1;
    if (auto* b = badge.Get()) b->SetActive(n > 0);
    if (auto* c = count.Get(); c && n > 0) c->text = std::to_string(n);
  }
};

// A coin button's amount: the bank's gift, drawn once per scene.
class GiftAmount : public engine::scene::Comp<GiftAmount> {
 public:
  Ref<Label> label;
  void OnEnable() override {
    auto* offers = meta::offers::OfferService::inst.Get();
    if (auto* l = label.Get(); l && offers) l->text = "+" + std::to_string(offers->CoinsRV());
  }
};

// Coins for a rewarded video, toward a look priced above the balance: the bank's gift, which shares its
// amount with the bank's and the not-enough-coins dialog's and pays through the same grant.
Object& BuildVideoCoins(Object& card, core::ui::ShellHost& host) {
  auto& video = kit::Button(card, {.name = "ShopVideoCoinsButton",
                                   .text = "+0",
                                   .style = kit::Style::video,
                                   .size = {300, 120},
                                   .fontSize = 52,
                                   .icon = "icons/video.svg"});
  video.object().Get<Rect>()->At({1, 0}, {300, 120}, {-30, -150});
  auto& reward = video.object().Add<core::ui::SkipitButton>();
  reward.host = &host;
  reward.button = Ref<engine::ui::Button>(&video);
  reward.def = {.oneShot = false, .rewardId = "extraShopCoins"};
  reward.Own(reward.OnReward.Subscribe([] {
    if (auto* offers = meta::offers::OfferService::inst.Get()) offers->ExtraCoinRV();
  }));
  auto& amount = video.object().Add<GiftAmount>();
  amount.label = Ref<Label>(video.object().GetInChildren<Label>());
  return video.object();
}

}  // namespace

void AddShopTicker(Object& tab) {
  Object& badge =
      Place(tab, {.name = "ShopTicker", .anchor = {1, 0}, .size = {84, 84}, .position = {-6, -20}});
  badge.Get<Rect>()->overlay = true;  // stands on the tab's corner
  Backing(badge, pal::enemy, 42, 6);
  Label& count = TextBox(badge, {.name = "Count", .text = "0", .size = 48, .box = {70, 70}});
  auto& ticker = tab.Add<ShopTicker>();
  ticker.badge = Ref<Object>(&badge);
  ticker.count = Ref<Label>(&count);
  badge.SetActive(false);
}

Object& BuildShopScreen(Object& canvas, core::ui::ShellHost& host) {
  Object& screen = kit::Screen(canvas, "ShopLayer");
  auto& panel = screen.Add<ShopPanel>();
  // The top of the screen stays open: the drawing view shows the player's cart wearing the looks.

  Object& card = Place(
      screen, {.name = "ShopCard", .anchor = {0.5f, 1}, .size = kCardSize, .position = {0, -kCardLift}});
  auto& bg = card.Add<Image>();
  bg.color = pal::paper;
  bg.cornerRadius = 60;
  bg.edgeDepth = 16;
  bg.outlineWidth = 6;
  bg.outlineColor = pal::outline;
  BuildTabs(card, panel);
  for (int k = 1; k <= kTabs; ++k) BuildPage(card, panel, static_cast<SkinType>(k));
  panel.itemName = Ref<Label>(&TextBox(
      screen, {.name = "Title", .size = 90, .anchor = {0.5f, 0}, .box = {800, 120}, .position = {0, 160}}));

  auto& action = kit::Button(card, {.name = "ShopActionButton",
                                    .text = Tr("shop.buy", {{"price", ""}}),
                                    .style = kit::Style::go,
                                    .onClick =
                                        [p = Ref<ShopPanel>(&panel)] {
                                          if (p) p->Act();
                                        },
                                    .size = {560, 150},
                                    .fontSize = 64});
  action.object().Get<Rect>()->At({0.5f, 1}, {560, 150}, {-150, -30});
  panel.action = Ref<Object>(&action.object());
  panel.actionText = Ref<Label>(action.object().GetInChildren<Label>());
  auto& random = kit::Button(card, {.name = "ShopRandomButton",
                                    .text = Tr("shop.random", {{"price", ""}}),
                                    .style = kit::Style::video,
                                    .size = {300, 150},
                                    .fontSize = 48,
                                    .icon = "icons/dice.svg"});
  random.object().Get<Rect>()->At({1, 1}, {300, 150}, {-30, -30});
  panel.randomButton = Ref<Object>(&random.object());
  auto& reward = random.object().Add<core::ui::SkipitButton>();
  reward.host = &host;
  reward.button = Ref<engine::ui::Button>(&random);
  reward.def = {.oneShot = false, .tryIngameCurrency = true, .rewardId = "shopRandom"};
  // The dice's corner badge says how the button pays: a coin, a video or a skip-it.
  Object* dice = random.object().Find("Icon");
  auto badge = [&](const char* name, const char* icon) {
    Object& o = Place(dice ? *dice : random.object(),
                      {.name = name, .anchor = {1, 1}, .size = {56, 56}, .position = {14, 10}});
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
  panel.randomText = Ref<Label>(random.object().GetInChildren<Label>());
  panel.videoCoins = Ref<Object>(&BuildVideoCoins(card, host));
  BuildOverlay(canvas.scene(), panel);
  screen.SetActive(false);
  return screen;
}

}  // namespace scenes
