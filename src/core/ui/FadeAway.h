#pragma once
#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

namespace core::ui {

using engine::scene::Ref;
using engine::ui::Label;
using engine::ui::Rect;

// Each time it is shown, its label pops in from a larger size, holds, then fades out, outline and all,
// with the rest of the object, which then hides.
struct FadeAway : engine::scene::Comp<FadeAway> {
  Ref<Label> label;
  float pop = 0.2f, hold = 0.8f, fade = 0.6f;  // seconds
  float popScale = 1.35f;                      // the size it starts at, over its own
  // A splash that flies: from the end of its pop it goes to `flyTo`'s centre (straight up while that is
  // hidden), shrinking on the way. It never rests on a spot, so it may cross what it passes.
  bool flies = false;
  Ref<Rect> flyTo;
  static constexpr float kFlyEndZoom = 0.45f, kRise = 260;  // design units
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
    if (auto* rect = object().Get<Rect>(); rect && flies) {
      rect->offset = glm::vec2(0);
      rect->zoom = 1;
      rect->overlay = true;
    }
    Apply();
  }
  void OnDisable() override {
    if (auto* rect = object().Get<Rect>(); rect && flies) {
      rect->offset = glm::vec2(0);
      rect->zoom = 1;
    }
  }
  void Update(float dt) override {
    t_ += dt;
    Apply();
    Fly();
    if (t_ >= pop + hold + fade) object().SetActive(false);
  }

 private:
  void Fly() {
    auto* rect = object().Get<Rect>();
    if (!flies || !rect || rect->box().Empty()) return;
    const float u = std::clamp((t_ - pop) / (hold + fade), 0.0f, 1.0f);
    const float e = u * u * (3 - 2 * u);
    const glm::vec2 size = rect->box().Size();
    const glm::vec2 pivot = rect->box().min + size * rect->pivot - rect->offset;  // where the layout put it
    const glm::vec2 from = pivot + (0.5f - rect->pivot) * size;
    const Rect* target = flyTo.Get();
    const glm::vec2 to =
        target && target->object().ActiveInHierarchy() ? target->box().Center() : from - glm::vec2(0, kRise);
    const float zoom = 1 - (1 - kFlyEndZoom) * e;
    rect->zoom = zoom;
    rect->offset = from + (to - from) * e - pivot - (0.5f - rect->pivot) * size * zoom;
  }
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
