#pragma once

#include <utility>
#include <vector>

namespace engine::ui {

class Rect;
class Settler;

// What a layout pass knows of the screen.
struct LayoutContext {
  float scale = 1;  // pixels per design unit
  // Set by a layout that resized its own box to its content: a parent that measured it earlier in the
  // pass is then laid out again.
  bool* resized = nullptr;
  // Filled by the pass: what asks to settle once every pass is done.
  std::vector<std::pair<Settler*, Rect*>>* settlers = nullptr;
  void Resized() const {
    if (resized) *resized = true;
  }
};

// A component that arranges its object's children (or its own content) during the layout pass. Arrange
// runs after the object's own box is computed and before its children's.
class Layouter {
 public:
  virtual ~Layouter() = default;
  virtual void Arrange(Rect& self, const LayoutContext& context) = 0;
};

// A component that adjusts what lies under it once the layout passes are done and every box is final,
// before anything is drawn or hit. Settle runs once per layout, parents before children.
class Settler {
 public:
  virtual ~Settler() = default;
  virtual void Settle(Rect& self, const LayoutContext& context) = 0;
};

}  // namespace engine::ui
