/*
 * Turns the shared pixel insets into design units by dividing by the scale; the reserved strip is
 * in units already.
 */
#include "engine/ui/SafeArea.h"

#include "engine/ui/Rect.h"

namespace engine::ui {

void SafeArea::Arrange(Rect& self, const LayoutContext& context) {
  const float s = context.scale > 0 ? context.scale : 1;
  const float reserved = clearsReserved ? reservedBottom_ : 0;
  self.Fill(insets_.left / s, insets_.top / s, insets_.right / s, insets_.bottom / s + reserved);
  self.Reresolve();
}

}  // namespace engine::ui
