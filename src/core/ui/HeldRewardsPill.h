#pragma once
#include "core/ui/UIManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"

namespace core::ui {

using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Rect;

// The held rewards' pill shows its stars only when stars are held (the shell's animation state 2 or 3), and
// is as wide as what it shows. Its FadeAway pops it in and takes it away once they are paid.
struct HeldRewardsPill : engine::scene::Comp<HeldRewardsPill> {
  static constexpr float kStay = UIManager::kHeldPayDelay + 0.6f;  // seconds
  Ref<UIManager> ui;
  Ref<Object> stars;
  void OnEnable() override {
    const bool withStars = ui && ui->draw.delayedAnimState >= 2;
    if (stars) stars->SetActive(withStars);
    if (auto* rect = object().Get<Rect>()) rect->size.x = withStars ? 560 : 330;
  }
};

}  // namespace core::ui
