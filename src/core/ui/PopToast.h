#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Rect.h"

namespace core::ui {

using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Rect;

// Each time it is shown it pops up, stays a moment and shrinks away; shown again, it starts over.
struct PopToast : engine::scene::Comp<PopToast> {
  float in = 0.25f, hold = 1.6f, out = 0.2f;  // seconds
  void OnEnable() override {
    auto* rect = object().Get<Rect>();
    if (!rect) return;
    auto& tweens = engine::tween::Tweens::Of(scene());
    tweens.Kill(object());
    rect->zoom = 0;
    const Ref<Object> self(&object());
    tweens.MakeSequence()
        .Append(engine::ui::Zoom(*rect, 1, in).SetEase(engine::tween::Ease::outBack))
        .AppendInterval(hold)
        .Append(engine::ui::Zoom(*rect, 0, out).SetEase(engine::tween::Ease::inBack))
        .AppendCallback([self] {
          if (self) self->SetActive(false);
        })
        .SetTarget(object());
  }
};

}  // namespace core::ui
