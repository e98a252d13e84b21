#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {

// Takes its object out of its parent's row, column or grid: the object keeps its own placement.
class LayoutElement : public scene::Comp<LayoutElement> {
 public:
  bool ignoreLayout = true;

  static bool Ignores(const scene::Object& o) {
    const auto* e = o.Get<LayoutElement>();
    return e && e->ignoreLayout;
  }
};

}  // namespace engine::ui
