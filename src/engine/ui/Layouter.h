#pragma once

namespace engine::ui {

class Rect;

// What a layout pass knows of the screen.
struct LayoutContext {
  float scale = 1;  // pixels per design unit
  // Set by a layout that resized its own box to its content: a parent that measured it earlier in the
  // pass is then laid out again.
  bool* resized = nullptr;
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

}  // namespace engine::ui
