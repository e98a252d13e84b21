#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "battle/cameras/PerspectiveSwitcher.h"
#include "battle/carts/Cart.h"
#include "battle/carts/CartBounds.h"
#include "battle/carts/CartBuilder.h"
#include "battle/carts/LookFace.h"
#include "battle/carts/Piece.h"
#include "battle/carts/SkinCatalog.h"
#include "battle/carts/SkinSet.h"
#include "core/services/AudioManager.h"
#include "core/ui/ScreenParts.h"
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

namespace meta::shop {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using namespace core::ui::parts;
using battle::carts::SkinCatalog;
using battle::carts::SkinSet;
using battle::carts::SkinType;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Color;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;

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

}  // namespace meta::shop
