/*
 * Chooses an emoji from the fight's result and keeps its bubble over a world point on the canvas.
 * OnEnable leads through Win or Lose to Pick, which seats the bubble, sets the label and places it
 * at once. LateUpdate then follows the point and, after a win, moves to a newer ragdoll head.
 */
#include "battle/weapons/EmojiBubble.h"

#include <glm/common.hpp>

#include "battle/carts/Cart.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Flags.h"
#include "battle/carts/Piece.h"
#include "battle/weapons/NewRagdollActivator.h"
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

namespace {

engine::scene::Object* RagdollHead() {
  // With the ragdoll feature off, the bubble stays with the seat even if a head was recorded.
  return carts::Flag(&core::config::FeatureConfiguration::ragdollEnabled)
             ? NewRagdollActivator::LastActivatedHead.Get()
             : nullptr;
}

}  // namespace

void EmojiBubble::Sit(engine::scene::Object* over, bool onHead) {
  parent = over;
  rise = onHead ? kHeadRise : kRise;
  if (auto* rect = object().Get<engine::ui::Rect>()) {
    // The first size is remembered so that scaling never compounds: a width of 100 becomes 82 on
    // any head, not 67.24 on the second.
    if (size_ == glm::vec2(0)) size_ = rect->size;
    rect->size = size_ * (onHead ? kHeadScale : 1.0f);
  }
}

void EmojiBubble::Pick(const std::vector<std::string>& from, bool mayTakeHead) {
  const carts::Cart* enemy = carts::FightContext::Of(scene()).enemy.Get();
  auto* head = mayTakeHead ? RagdollHead() : nullptr;
  // The order is head, then enemy seat, then nothing; with nothing to follow, LateUpdate leaves
  // the position alone.
  Sit(head ? head : enemy && enemy->seat ? &enemy->seat->object() : nullptr, head != nullptr);
  if (auto* label = emoji.Get(); label && !from.empty())
    label->text =
        from[static_cast<size_t>(engine::base::Random::Cosmetic().Range(0, static_cast<int>(from.size())))];
  // Placing it now avoids a frame at the old position.
  LateUpdate(0);
}

void EmojiBubble::Win() { Pick(winEmojis, true); }

void EmojiBubble::Lose() { Pick(loseEmojis, false); }

void EmojiBubble::LateUpdate(float /*dt*/) {
  // A ragdoll made after the bubble appeared takes it over.
  if (carts::FightContext::Of(scene()).State() == carts::GameState::win)
    if (auto* head = RagdollHead(); head && head != parent.Get()) Sit(head, true);
  auto* over = parent.Get();
  auto* rect = object().Get<engine::ui::Rect>();
  auto* canvas = object().GetInParent<engine::ui::Canvas>();
  if (!over || !rect || !canvas) return;
  if (auto at = ScreenPoint(*canvas, over->transform.Position() + glm::vec3(0, rise, 0))) {
    // Whole on screen, however near the edge the rider falls: the box's corner stays this far inside.
    constexpr float kMargin = 20;  // design units
    const glm::vec2 lo = rect->size * rect->pivot + kMargin;
    const glm::vec2 hi = canvas->designSize() - rect->size * (glm::vec2(1) - rect->pivot) - kMargin;
    // For a box 200 wide with pivot 0.5 on a canvas 1080 wide, x stays within 120 to 960. The
    // inner max keeps the bounds in order when the box is too big for the canvas.
    rect->position = glm::clamp(*at - glm::vec2(0, rect->size.y / 2), lo, glm::max(lo, hi));
  }
}

}  // namespace battle::weapons
