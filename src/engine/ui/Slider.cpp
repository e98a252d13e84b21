/*
 * Maps a pointer's x within the box to a value, and the value back to anchors for the fill and the
 * handle.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Rect.h"

namespace engine::ui {

void Slider::Set(float value, bool notify) {
  // std::clamp needs ordered bounds, so the two ends are sorted first. With min 10 and max 0, a
  // press at a quarter of the width gives 7.5, which stays.
  value = std::clamp(value, std::min(min, max), std::max(min, max));
  if (wholeNumbers) value = std::round(value);
  if (value == value_) return;
  value_ = value;
  if (notify) onValueChanged.Raise(value_);
}

void Slider::SetFromPointer(const PointerData& p) {
  const Rect* r = rect();
  if (!r || r->box().Size().x <= 0) return;
  const float t = (p.position.x - r->box().min.x) / r->box().Size().x;
  Set(min + std::clamp(t, 0.0f, 1.0f) * (max - min));
}

void Slider::Arrange(Rect&, const LayoutContext&) {
  const float t = Normalized();
  if (Rect* f = fill.Get()) {
    f->anchorMin = {0, 0};
    f->anchorMax = {t, 1};
    f->pivot = {0, 0.5f};
    f->position = {0, 0};
    f->size = {0, 0};
  }
  if (Rect* h = handle.Get()) {
    h->anchorMin = h->anchorMax = {t, 0.5f};
    h->pivot = {0.5f, 0.5f};
    h->position = {0, 0};
  }
}

}  // namespace engine::ui
