#include "battle/weapons/EmojiBubble.h"

#include "battle/carts/Cart.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Piece.h"
#include "battle/weapons/ScreenPoint.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace battle::weapons {

void EmojiBubble::OnEnable() {
  const carts::GameState state = carts::FightContext::Of(scene()).State();
  if (state == carts::GameState::win) Win();
  if (state == carts::GameState::gameover) Lose();
}

void EmojiBubble::Pick(const std::vector<std::string>& from) {
  const carts::Cart* enemy = carts::FightContext::Of(scene()).enemy.Get();
  parent = enemy && enemy->seat ? &enemy->seat->object() : nullptr;
  if (auto* label = emoji.Get(); label && !from.empty())
    label->text =
        from[static_cast<size_t>(engine::base::Random::Cosmetic().Range(0, static_cast<int>(from.size())))];
  LateUpdate(0);
}

void EmojiBubble::Win() { Pick(winEmojis); }

void EmojiBubble::Lose() { Pick(loseEmojis); }

void EmojiBubble::LateUpdate(float /*dt*/) {
  auto* over = parent.Get();
  auto* rect = object().Get<engine::ui::Rect>();
  auto* canvas = object().GetInParent<engine::ui::Canvas>();
  if (!over || !rect || !canvas) return;
  if (auto at = ScreenPoint(*canvas, over->transform.Position() + glm::vec3(0, kRise, 0)))
    rect->position = *at - glm::vec2(0, rect->size.y / 2);
}

}  // namespace battle::weapons
