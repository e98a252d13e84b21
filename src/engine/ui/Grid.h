#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Layouter.h"
#include "engine/ui/Stack.h"

namespace engine::ui {

// Places the active children with a Rect in cells of one size, left to right and then down, a fixed
// number of columns wide; the block of cells is centred across. With fitContent the box's height
// follows the number of rows.
class Grid : public scene::Comp<Grid>, public Layouter {
 public:
  glm::vec2 cellSize{200, 200};
  glm::vec2 spacing{0};
  Padding padding;
  int columns = 3;
  bool fitContent = false;

  void Arrange(Rect& self, const LayoutContext& context) override;
};

}  // namespace engine::ui
