#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"

namespace core::ui {

constexpr float kGap = 16;  // design units under each slot that shows something

// Folds its slot to nothing while every child is hidden.
struct FoldWhenEmpty : engine::scene::Comp<FoldWhenEmpty> {
  glm::vec2 size{0};
  void Update(float) override {
    bool shown = false;
    for (const auto& child : object().children()) shown = shown || child->activeSelf();
    if (auto* rect = object().Get<engine::ui::Rect>())
      rect->size = shown ? size + glm::vec2(0, kGap) : glm::vec2(size.x, 0);
  }
};

}  // namespace core::ui
