/*
 * Counts the children that take part, fits its own height to their rows if asked, then writes each
 * child's anchors, pivot, size and position, replacing whatever was set there.
 */
#include "engine/ui/Grid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

void Grid::Arrange(Rect& self, const LayoutContext& context) {
  const int cols = std::max(columns, 1);
  int count = 0;
  for (auto& child : object().children())
    if (child->activeSelf() && !LayoutElement::Ignores(*child) && child->Get<Rect>()) ++count;
  // Rounds up: 7 children in 3 columns need 3 rows, and no children need 0.
  const int rows = (count + cols - 1) / cols;
  if (fitContent) {
    const float height = padding.top + padding.bottom + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
    // The tolerance keeps rounding errors from reporting a resize on every layout.
    if (std::abs(height - self.box().Size().y) > 0.01f) {
      self.size.y += height - self.box().Size().y;
      self.Reresolve();
      context.Resized();
    }
  }
  const float blockWidth = cols * cellSize.x + (cols - 1) * spacing.x;
  const float innerWidth = self.box().Size().x - padding.left - padding.right;
  // A block wider than the box starts at the left padding and runs over on the right.
  const float left = padding.left + std::max(innerWidth - blockWidth, 0.0f) / 2;
  int i = 0;
  for (auto& child : object().children()) {
    Rect* r = child->activeSelf() && !LayoutElement::Ignores(*child) ? child->Get<Rect>() : nullptr;
    if (!r) continue;
    r->anchorMin = r->anchorMax = r->pivot = glm::vec2(0);
    r->size = cellSize;
    // In 3 columns, child 4 (counted from 0) lands in column 1 of row 1.
    const glm::vec2 cell{static_cast<float>(i % cols), static_cast<float>(i / cols)};
    r->position = glm::vec2(left, padding.top) + cell * (cellSize + spacing);
    ++i;
  }
}

}  // namespace engine::ui
