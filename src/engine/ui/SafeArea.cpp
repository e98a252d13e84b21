#include "engine/ui/SafeArea.h"

#include "engine/ui/Rect.h"

namespace engine::ui {

void SafeArea::Arrange(Rect& self, const LayoutContext& context) {
  const float s = context.scale > 0 ? context.scale : 1;
  self.Fill(insets_.left / s, insets_.top / s, insets_.right / s, insets_.bottom / s);
  self.Reresolve();
}

}  // namespace engine::ui
