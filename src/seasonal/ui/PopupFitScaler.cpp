/*
 * Works out one zoom factor for a pop-up on each layout pass and applies it to the pop-up's
 * rectangle. Arrange gathers the sizes and the safe area, ComputeScale turns them into the factor,
 * and the rectangle is resolved again only if its zoom changes.
 */
#include "seasonal/ui/PopupFitScaler.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SafeArea.h"

namespace seasonal::ui {

void PopupFitScaler::Arrange(engine::ui::Rect& self, const engine::ui::LayoutContext&) {
  const auto* parent = object().parent();
  if (!parent || !parent->Get<engine::ui::Rect>()) return;
  const Area safe = GetNormalizedSafeArea(engine::input::Input::Get().ScreenSize());
  // Computed again only when a size or the safe area changed.
  const Inputs inputs{
      self.box().Size(), self.parentBox().Size(), {safe.x, safe.y}, {safe.width, safe.height}};
  // The zoom itself is compared too, so a value set from elsewhere is put back even when the
  // inputs are the same.
  if (inputs == last_ && self.zoom == fitScale_) return;
  last_ = inputs;
  fitScale_ = ComputeScale(self.box().Size(), self.parentBox().Size(), safe, designReferenceResolution,
                           maxWidthFraction, maxHeightFraction, topReservedFraction);
  if (self.zoom == fitScale_) return;
  self.zoom = fitScale_;
  self.Reresolve();
}

PopupFitScaler::Area PopupFitScaler::GetNormalizedSafeArea(glm::vec2 screen) {
  if (SafeAreaOverride) return *SafeAreaOverride;
  if (screen.x <= 0 || screen.y <= 0) return {};
  const engine::ui::Padding in = engine::ui::SafeArea::Insets();
  return {in.left / screen.x, in.bottom / screen.y, (screen.x - in.left - in.right) / screen.x,
          (screen.y - in.top - in.bottom) / screen.y};
}

float PopupFitScaler::ComputeScale(glm::vec2 design, glm::vec2 parent, Area safe, glm::vec2 reference,
                                   float maxW, float maxH, float topReserved) {
  // A size not known yet leaves the pop-up unscaled and avoids a division by zero.
  if (design.x <= 0 || design.y <= 0 || parent.x <= 0 || parent.y <= 0) return 1;
  float r = 1;
  if (reference.x > 0 && reference.y > 0) r = std::min(parent.x / reference.x, parent.y / reference.y);
  const float w = parent.x * safe.width * maxW / design.x;
  // Room above and below is measured from the parent's centre, and the smaller side counts for
  // both. For a parent 1920 high, a full safe area and 0.08 reserved, top is 806.4 and bottom 960;
  // at a fraction of 0.9 a design 1600 high gets about 0.907.
  const float top = parent.y * (safe.y + safe.height) - parent.y * safe.height * topReserved - parent.y / 2;
  const float bottom = parent.y / 2 - parent.y * safe.y;
  const float half = std::max(std::min(top, bottom), 0.0f);
  const float h = 2 * half * maxH / design.y;
  return std::max(std::min({r, w, h}), 0.05f);
}

}  // namespace seasonal::ui
