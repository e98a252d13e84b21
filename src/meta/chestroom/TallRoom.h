#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace meta::chestroom {

using engine::scene::Object;
using engine::scene::Ref;

// The room is laid out for a 1920-unit screen from its top; on a taller screen the prize, the keys and the
// chests move down by half the extra height, so the room stands in the middle, not in its upper part.
struct TallRoom : engine::scene::Comp<TallRoom> {
  static constexpr float kDesignHeight = 1920, kShare = 0.5f;
  std::vector<std::pair<Ref<engine::ui::Rect>, float>> parts;  // each with its own top position

  void Add(Object& o) {
    if (auto* r = o.Get<engine::ui::Rect>()) parts.emplace_back(r, r->position.y);
  }
  void OnEnable() override {
    const auto* canvas = object().GetInParent<engine::ui::Canvas>();
    const float extra = canvas ? std::max(0.0f, canvas->designSize().y - kDesignHeight) : 0;
    for (auto& [rect, y] : parts)
      if (rect) rect->position.y = y + extra * kShare;
  }
};

}  // namespace meta::chestroom
