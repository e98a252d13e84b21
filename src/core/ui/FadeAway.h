#pragma once
#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"

namespace core::ui {

using engine::scene::Ref;
using engine::ui::Label;

// Each time it is shown, its label pops in from a larger size, holds, then fades out, outline and all,
// with the rest of the object, which then hides.
struct FadeAway : engine::scene::Comp<FadeAway> {
  Ref<Label> label;
  float pop = 0.2f, hold = 0.8f, fade = 0.6f;  // seconds
  float popScale = 1.35f;                      // the size it starts at, over its own
  void Awake() override {
    auto* g = object().Get<engine::ui::Group>();
    if (!g) {
      g = &object().Add<engine::ui::Group>();
      g->blocksRaycasts = false;  // a notice over the screen, not a wall
    }
    group_ = Ref<engine::ui::Group>(g);
  }
  void OnEnable() override {
    t_ = 0;
    Apply();
  }
  void Update(float dt) override {
    t_ += dt;
    Apply();
    if (t_ >= pop + hold + fade) object().SetActive(false);
  }

 private:
  void Apply() {
    if (!label) return;
    if (baseSize_ <= 0) baseSize_ = label->fontSize;
    const float grow = std::clamp(1 - t_ / pop, 0.0f, 1.0f);
    label->fontSize = baseSize_ * (1 + (popScale - 1) * grow * grow);
    const float a = std::clamp(1 - (t_ - pop - hold) / fade, 0.0f, 1.0f);
    label->color.a = a;
    label->outlineColor.a = a;
    if (group_) group_->alpha = a;
  }
  float t_ = 0, baseSize_ = 0;
  Ref<engine::ui::Group> group_;
};

}  // namespace core::ui
