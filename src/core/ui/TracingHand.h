#pragma once
#include <algorithm>
#include <cmath>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"

namespace core::ui {

using engine::scene::Ref;
using engine::ui::Rect;

// The first drawing's hand traces a cart's outline, a stroke in 1.6 s and then a rest, until the lesson
// goes with the player's first line.
struct TracingHand : engine::scene::Comp<TracingHand> {
  Ref<Rect> hand;
  float t = 0;
  void OnEnable() override { t = 0; }
  void Update(float dt) override {
    t += dt;
    const float phase = std::min(std::fmod(t, 2.4f) / 1.6f, 1.0f);
    if (auto* r = hand.Get()) r->offset = {std::lerp(-300.0f, 300.0f, phase), 60 * std::sin(phase * 3.1416f)};
  }
};

}  // namespace core::ui
