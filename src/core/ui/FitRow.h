/*
 * Resizes the row's active children each LateUpdate to equal squares that fit the width, so parts
 * added or hidden are taken up the same frame.
 */
#pragma once
#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"

namespace core::ui {

using engine::scene::Object;
using engine::ui::Rect;

// Shrinks the row's buttons so that every part held fits across the tray.
struct FitRow : engine::scene::Comp<FitRow> {
  float width = 1000, spacing = 12, most = 160;
  void LateUpdate(float) override {
    std::vector<Rect*> items;
    for (auto& child : object().children())
      if (child->activeSelf() && !child->IsDestroyed())
        if (auto* r = child->Get<Rect>()) items.push_back(r);
    if (items.empty()) return;
    const float n = static_cast<float>(items.size());
    // Ten items leave (1000 - 9 * 12) / 10 = 89.2 each; five would get 190.4 and are held at 160.
    const float side = std::min(most, (width - spacing * (n - 1)) / n);
    for (Rect* r : items) {
      r->size = {side, side};
      if (auto* icon = r->object().Find("Icon"))
        if (auto* ir = icon->Get<Rect>()) ir->size = glm::vec2(side * 0.75f);
    }
  }
};

}  // namespace core::ui
