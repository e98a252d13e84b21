/*
 * Builds two stacking columns on a draw layer, each looked up by its object name first, so the
 * first caller makes the column and later callers add to the same one. Slots join at the end,
 * which makes the order of the calls the order on screen.
 */
#include "scenes/SideColumn.h"

#include "core/ui/FoldWhenEmpty.h"
#include "core/ui/ScreenParts.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Stack.h"
#include "scenes/DrawScreen.h"

namespace scenes {

using namespace core::ui::parts;

namespace {
using core::ui::FoldWhenEmpty;
using core::ui::kGap;

}  // namespace

engine::scene::Object& SideColumn(engine::scene::Object& drawLayer) {
  // Renaming this object takes both the lookup and the creation below, or each call would add
  // another column in the same place.
  if (auto* column = drawLayer.Find("SideColumn")) return *column;
  engine::scene::Object& column = Place(drawLayer, "SideColumn", {1, 0}, {230, 1200}, {-14, 190});
  auto& stack = column.Add<engine::ui::Column>();
  stack.across = engine::ui::Align::end;
  return column;
}

engine::scene::Object& Slot(engine::scene::Object& column, std::string name, glm::vec2 size) {
  engine::scene::Object& slot = column.CreateChild(std::move(name));
  // The gap is part of the slot's own height.
  slot.Add<engine::ui::Rect>().size = size + glm::vec2(0, kGap);
  slot.Add<FoldWhenEmpty>().size = size;
  return slot;
}

engine::scene::Object& SideSlot(engine::scene::Object& drawLayer, std::string name, glm::vec2 size) {
  return Slot(SideColumn(drawLayer), std::move(name), size);
}

engine::scene::Object& LeftSlot(engine::scene::Object& drawLayer, std::string name, glm::vec2 size) {
  engine::scene::Object* column = drawLayer.Find("LeftColumn");
  if (!column) {
    column = &Place(drawLayer, "LeftColumn", {0, 0}, {200, 700}, {24, kPreviewBottom + 16});
    column->Add<engine::ui::Column>().across = engine::ui::Align::start;
  }
  return Slot(*column, std::move(name), size);
}

}  // namespace scenes
