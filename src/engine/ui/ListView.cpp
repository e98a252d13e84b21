/*
 * Shows a long list with a small pool of row objects that are moved and rebound as the view
 * scrolls. Arrange sizes the content for the whole list, lets ScrollView arrange itself, then
 * takes the first index in sight from offset() and gives the pool's rows their indices and places.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

scene::Object* ListView::RowFor(int index) const {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (bound_[i] == index && rows_[i]) return rows_[i].Get();
  return nullptr;
}

// The floor of 1 keeps the divisions by the pitch in Arrange finite.
float ListView::Pitch() const { return std::max(itemHeight + spacing, 1.0f); }

glm::vec2 ListView::ContentSize() const {
  // No spacing follows the last row: 3 items of 150 with spacing 10 take 470. With no items the
  // bare -spacing is clamped to 0.
  return {ViewportSize().x, paddingTop + std::max(itemCount * Pitch() - spacing, 0.0f)};
}

void ListView::EnsureRows(size_t count) {
  scene::Object& parent = content->object();
  while (rows_.size() < count) {
    scene::Object& row = parent.CreateChild("Row" + std::to_string(rows_.size()));
    row.Add<Rect>();
    if (build) build(row);
    rows_.emplace_back(row);
    bound_.push_back(-1);
  }
}

void ListView::Arrange(Rect& self, const LayoutContext& context) {
  vertical = true;
  horizontal = false;
  if (!content) content = object().CreateChild("Content").Add<Rect>();
  const float pitch = Pitch();
  content->size.y = ContentSize().y;
  ScrollView::Arrange(self, context);

  const float view = self.box().Size().y;
  const int first = std::max(static_cast<int>(std::floor((offset().y - paddingTop) / pitch)), 0);
  // One more than fits, for a view that cuts rows at both ends: 400 units at pitch 150 give 3 + 1
  // = 4.
  EnsureRows(static_cast<size_t>(std::ceil(view / pitch)) + 1);
  for (size_t i = 0; i < rows_.size(); ++i) {
    scene::Object* row = rows_[i].Get();
    if (!row) continue;
    // Row k of the pool shows the index in sight that is k modulo the pool size, so a scroll by one
    // row rebinds only the row that left.
    const int n = static_cast<int>(rows_.size());
    // The remainder of a negative number is negative in C++, hence the second + n. With n = 4 and
    // first = 6, row 0 gets 6 + 2 = 8.
    const int index = first + ((static_cast<int>(i) - first) % n + n) % n;
    const bool shown = index < itemCount;
    row->SetActive(shown);
    if (!shown) continue;
    Rect* r = row->Get<Rect>();
    r->anchorMin = {0, 0};
    r->anchorMax = {1, 0};
    r->pivot = {0, 0};
    r->size = {0, itemHeight};
    r->position = {0, paddingTop + index * pitch};
    if (bound_[i] != index && bind) bind(*row, index);
    bound_[i] = index;
  }
}

}  // namespace engine::ui
