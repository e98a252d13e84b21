/*
 * Decides each frame whether the card shows, places it on screen, and turns a press into a
 * rewarded video whose success adds the part. Update settles visibility from the anchor, the ink,
 * the fight's state and isAvailableVideo, and LateUpdate places the card while it shows. A press
 * only asks for the video; OnVideo checks the state again, since the answer may come later. The
 * flag isUsed is set there and not cleared in this code, so a card gives its part once.
 */
#include "battle/weapons/PowerUpCard.h"

#include <cmath>
#include <optional>
#include <vector>

#include "battle/carts/Cart.h"
#include "battle/carts/CartBounds.h"
#include "battle/carts/FightContext.h"
#include "battle/drawing/Draw.h"
#include "battle/weapons/RewardedPowerUp.h"
#include "battle/weapons/ScreenPoint.h"
#include "core/services/OrvanePellix.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace battle::weapons {

using ItemType = CartInfo::ItemType;

void PowerUpCard::Start() {
  if (!draw) draw = scene().FindComponent<drawing::Draw>(true);
  auto* button = card ? card->Get<engine::ui::Button>() : nullptr;
  if (!button) return;
  Listen(button->onDown, [this] { Press(); });
  Listen(button->onUp, [this] { Release(); });
}

bool PowerUpCard::Drawing() const {
  return carts::FightContext::Of(scene()).State() == carts::GameState::draw;
}

void PowerUpCard::SetCardArt(const CartInfo& info) {
  // Kept even when there is no image to change, since OnVideo takes the item type from it.
  cartInfo = info;
  ownerCartNumber = info.ownerCartNumber;
  auto* art = cardArt.Get();
  if (!art) return;
  switch (info.itemType) {
    case ItemType::None: art->texture.clear(); break;
    case ItemType::Cannon:
    case ItemType::Harpoon: art->texture = rangedWeaponSprite; break;
    case ItemType::Shield: art->texture = shieldSprite; break;
    case ItemType::Axe:
    case ItemType::Sword:
    case ItemType::Hammer:
    case ItemType::Spear: art->texture = meleeWeaponSprite; break;
  }
}

void PowerUpCard::Update(float dt) {
  bob_ += dt;
  AvailableControl();
}

// The card object is switched only when isHidden has to change, not on each frame. Ink of exactly
// kMinInk already hides the card, and without a Draw the ink counts as 0.
void PowerUpCard::AvailableControl() {
  if (!anchor) {
    if (!isHidden) HidePowerUpCard();
    return;
  }
  const float ink = draw ? draw->Ink() : 0;
  if (ink <= kMinInk || !Drawing()) {
    if (!isHidden) HidePowerUpCard();
  } else if (isAvailableVideo) {
    if (isHidden && !isUsed) ShowPowerUpCard();
  } else if (!isHidden) {
    HidePowerUpCard();
  }
}

void PowerUpCard::ShowPowerUpCard() {
  isHidden = false;
  if (auto* c = card.Get()) c->SetActive(true);
  // Placed at once, so the card does not appear where it last stood.
  Follow();
}

void PowerUpCard::HidePowerUpCard() {
  isHidden = true;
  if (auto* c = card.Get()) c->SetActive(false);
}

void PowerUpCard::LateUpdate(float /*dt*/) {
  if (!isHidden) Follow();
}

namespace {

// The area the card shares with a box. A card centred at (0, 0) with half size (50, 50) and a box
// from (30, 40) to (100, 100) overlap by 20 by 10, which gives 200. Both sides must be positive:
// two negative ones, from a box that is apart on both axes, would multiply into a false area.
float Covered(glm::vec2 centre, glm::vec2 half, const engine::ui::Box& b) {
  const glm::vec2 overlap = glm::min(centre + half, b.max) - glm::max(centre - half, b.min);
  return overlap.x > 0 && overlap.y > 0 ? overlap.x * overlap.y : 0;
}

// Out of each box it would cover, along the shorter way; a step out of one box may lead into its
// neighbour, so a few rounds.
glm::vec2 StepAside(glm::vec2 p, glm::vec2 half, const std::vector<engine::ui::Box>& boxes) {
  for (int round = 0; round < 3; ++round)
    for (const engine::ui::Box& b : boxes) {
      const glm::vec2 overlap = glm::min(p + half, b.max) - glm::max(p - half, b.min);
      if (overlap.x <= 0 || overlap.y <= 0) continue;
      // An overlap of 20 by 10 is left along y, by 10 plus the clearance of 12, so 22 units away
      // from the box's centre.
      const int axis = overlap.x < overlap.y ? 0 : 1;
      const float away = p[axis] < (b.min[axis] + b.max[axis]) / 2 ? -1.0f : 1.0f;
      p[axis] += away * (overlap[axis] + PowerUpCard::kClearance);
    }
  return p;
}

}  // namespace

// Where the player sees the cart's own pieces (where lines are joined), in design units; none without a
// cart under the point.
std::optional<engine::ui::Box> PowerUpCard::CartBox(const engine::ui::Canvas& canvas) const {
  const auto* point = anchor.Get();
  const auto* owner = point && point->parent() ? point->parent()->Get<carts::Cart>() : nullptr;
  const auto bounds = owner ? carts::CartBounds::Of(*owner) : std::nullopt;
  if (!bounds) return std::nullopt;
  // The bounds are flat, so both corners take the anchor's depth.
  const float z = point->transform.Position().z;
  const auto a = ScreenPoint(canvas, {bounds->min, z}), b = ScreenPoint(canvas, {bounds->max, z});
  if (!a || !b) return std::nullopt;
  // The screen's y may run against the world's, so the corners are sorted again to keep min below
  // max.
  return engine::ui::Box{glm::min(*a, *b), glm::max(*a, *b)};
}

// The card's box is placed where the player sees its point, bobbing a little and kept whole on screen,
// clear of the screen's buttons and of the cart's pieces. Where its own place is taken it tries above the
// cart, then both smaller, then left and right of the cart, and stands where it covers least.
void PowerUpCard::Follow() {
  auto* point = anchor.Get();
  auto* rect = object().Get<engine::ui::Rect>();
  auto* canvas = object().GetInParent<engine::ui::Canvas>();
  if (!point || !rect || !canvas) return;
  const auto at = ScreenPoint(*canvas, point->transform.Position());
  if (!at) return;
  std::vector<engine::ui::Box> boxes;
  // Hidden buttons and panels take up no room, so only active ones count.
  for (const auto& ref : keepClearOf)
    if (const auto* other = ref.Get(); other && other->object().ActiveInHierarchy())
      boxes.push_back(other->box());
  const auto cart = CartBox(*canvas);
  if (cart) boxes.push_back(*cart);
  const glm::vec2 room = canvas->designSize();
  const float bob = 12 * std::sin(bob_ * 3);
  struct Try {
    glm::vec2 at;
    float zoom;
  };
  std::vector<Try> tries;
  for (const float z : {1.0f, kSmallZoom}) {
    tries.push_back({*at + lift, z});
    // Smaller y is higher on screen. With the cart's top at 300 and a card 200 high at full size,
    // the centre goes to 300 - 100 - 12 = 188.
    if (cart) tries.push_back({{at->x, cart->min.y - rect->size.y * z / 2 - kClearance}, z});
  }
  if (cart)
    for (const float z : {1.0f, kSmallZoom}) {
      const float side = rect->size.x * z / 2 + kClearance;
      tries.push_back({{cart->min.x - side, cart->Center().y}, z});
      tries.push_back({{cart->max.x + side, cart->Center().y}, z});
    }
  float best = -1;
  glm::vec2 place = *at + lift;
  float zoom = 1;
  for (const Try& t : tries) {
    const glm::vec2 half = rect->size * t.zoom / 2.0f;
    // The card's centre stays half its size plus 20 units from each edge. For a card too big for
    // the room, hi would fall below lo, and the max keeps the range valid for clamp.
    const glm::vec2 lo = half + 20.0f, hi = glm::max(lo, room - half - 20.0f);
    // Clamped first so that stepping aside starts from a place on screen, and again afterwards
    // because a step may lead off it. The second clamp can push the card back onto a box, which
    // the sum of covered areas then shows.
    const glm::vec2 p =
        glm::clamp(StepAside(glm::clamp(t.at + glm::vec2(0, bob), lo, hi), half, boxes), lo, hi);
    float covered = 0;
    for (const auto& b : boxes) covered += Covered(p, half, b);
    // The -1 start lets the first try in whatever it covers; after that only a strictly smaller
    // area wins, so of equal tries the earlier one stands.
    if (best < 0 || covered < best) {
      best = covered;
      place = p;
      zoom = t.zoom;
    }
    if (covered <= 0) break;
  }
  rect->position = place;
  rect->zoom = zoom;
}

void PowerUpCard::Press() {
  if (isUsed || isHidden || !Drawing()) return;
  if (auto* art = cardArt.Get()) art->color = pressedColor;
  if (!core::services::OrvanePellix::IsRewardedVideoAvailable(false)) return;
  // The callback can run after the card is gone, so it holds a Ref and does nothing once that is
  // empty.
  core::services::OrvanePellix::ShowRewardedVideo(
      [self = engine::scene::Ref<PowerUpCard>(this)](bool success) {
        if (auto* c = self.Get()) c->OnVideo(success);
      },
      "");
}

void PowerUpCard::Release() {
  // No state is checked here, unlike in Press, so the tint is undone even if the card was used or
  // hidden meanwhile.
  if (auto* art = cardArt.Get()) art->color = glm::vec4(1);
}

void PowerUpCard::OnVideo(bool success) {
  if (!success || isUsed || !Drawing()) return;
  // Marked before the part is added, so a second result cannot add another.
  isUsed = true;
  HidePowerUpCard();
  auto* owner = rewardedPowerUp.Get();
  auto* point = anchor.Get();
  if (!owner || !point) return;
  // The card's first child marks where its part goes.
  const auto& children = point->children();
  const glm::vec3 at =
      children.empty() ? point->transform.Position() : children.front()->transform.Position();
  owner->AddPowerUpRV(cartInfo.itemType, at);
}

}  // namespace battle::weapons
