#pragma once
#include <cmath>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace core::ui {

using engine::scene::Ref;
using engine::ui::Image;
using engine::ui::Rect;

// Bobs a pointer up and down and pulses a glowing frame, each optional, while its object is shown.
struct BobAndGlow : engine::scene::Comp<BobAndGlow> {
  static constexpr float kPeriod = 0.9f;  // seconds of one bob and glow
  float bob = 12;                         // design units, upward
  Ref<Image> glow;
  Ref<Rect> pointer;
  void OnEnable() override { t_ = 0; }
  void Update(float dt) override {
    t_ += dt;
    const float wave = 0.5f + 0.5f * std::sin(t_ / kPeriod * 6.2832f);
    if (glow) glow->outlineColor.a = 0.45f + 0.55f * wave;
    if (pointer) pointer->offset.y = -bob * wave;
  }

 private:
  float t_ = 0;
};

}  // namespace core::ui
