/*
 * Small helpers that show, grow in or hide the panel's objects, each accepting an empty ref.
 */
#include "meta/chestroom/ChestroomPanel.h"

namespace meta::chestroom {

void ShowEffect(const Ref<Object>& o) {
  if (!o) return;
  o->SetActive(true);
  if (auto* ps = o->Get<engine::render::ParticleSystem>()) {
    ps->Clear();
    ps->Play();
  }
}

engine::ui::Rect* RectOf(const Ref<Object>& o) { return o ? o->Get<engine::ui::Rect>() : nullptr; }
engine::ui::Rect* RectOf(const Ref<Image>& i) { return i ? i->object().Get<engine::ui::Rect>() : nullptr; }

void PopIn(const Ref<Object>& button, float delay) {
  auto* rect = RectOf(button);
  if (!rect) return;
  engine::tween::Tweens::Of(button->scene()).Kill(*button);
  // Active at once, though invisible until the delay ends, so Refresh sees the button as shown and
  // does not restart its wait.
  button->SetActive(true);
  rect->zoom = 0;
  engine::ui::Zoom(*rect, 1, timing::kButtonPop).SetEase(Ease::outBack).SetDelay(delay);
}

void Hide(const Ref<Object>& button) {
  if (!button) return;
  // Also cancels a PopIn still waiting out its delay.
  engine::tween::Tweens::Of(button->scene()).Kill(*button);
  button->SetActive(false);
}

}  // namespace meta::chestroom
