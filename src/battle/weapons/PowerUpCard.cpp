#include "battle/weapons/PowerUpCard.h"

#include <cmath>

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
  Follow();
}

void PowerUpCard::HidePowerUpCard() {
  isHidden = true;
  if (auto* c = card.Get()) c->SetActive(false);
}

void PowerUpCard::LateUpdate(float /*dt*/) {
  if (!isHidden) Follow();
}

// The card's box is placed where the player sees its point, bobbing a little and kept whole on screen.
void PowerUpCard::Follow() {
  auto* point = anchor.Get();
  auto* rect = object().Get<engine::ui::Rect>();
  auto* canvas = object().GetInParent<engine::ui::Canvas>();
  if (!point || !rect || !canvas) return;
  const auto at = ScreenPoint(*canvas, point->transform.Position());
  if (!at) return;
  const glm::vec2 half = rect->size / 2.0f, room = canvas->designSize();
  const glm::vec2 lo = half + 20.0f, hi = room - half - 20.0f;
  glm::vec2 p = glm::clamp(*at + lift + glm::vec2(0, 12 * std::sin(bob_ * 3)), lo, hi);
  // Out of each box it would cover, along the shorter way; a step out of one box may lead into its
  // neighbour, so a few rounds.
  for (int round = 0; round < 3; ++round)
    for (const auto& ref : keepClearOf) {
      const auto* other = ref.Get();
      if (!other || !other->object().ActiveInHierarchy()) continue;
      const engine::ui::Box b = other->box();
      const glm::vec2 overlap = glm::min(p + half, b.max) - glm::max(p - half, b.min);
      if (overlap.x <= 0 || overlap.y <= 0) continue;
      const int axis = overlap.x < overlap.y ? 0 : 1;
      const float away = p[axis] < (b.min[axis] + b.max[axis]) / 2 ? -1.0f : 1.0f;
      p[axis] += away * (overlap[axis] + kClearance);
    }
  rect->position = glm::clamp(p, lo, hi);
}

void PowerUpCard::Press() {
  if (isUsed || isHidden || !Drawing()) return;
  if (auto* art = cardArt.Get()) art->color = pressedColor;
  if (!core::services::OrvanePellix::IsRewardedVideoAvailable(false)) return;
  core::services::OrvanePellix::ShowRewardedVideo(
      [self = engine::scene::Ref<PowerUpCard>(this)](bool success) {
        if (auto* c = self.Get()) c->OnVideo(success);
      },
      "");
}

void PowerUpCard::Release() {
  if (auto* art = cardArt.Get()) art->color = glm::vec4(1);
}

void PowerUpCard::OnVideo(bool success) {
  if (!success || isUsed || !Drawing()) return;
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
