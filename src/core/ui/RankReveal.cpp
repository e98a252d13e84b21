/*
 * Measures an object's centre relative to a layer, giving zero when either lacks a Rect.
 */
#include "core/ui/RankReveal.h"

namespace core::ui {

glm::vec2 CentreIn(const Object& o, const Object& layer) {
  const auto* r = o.Get<Rect>();
  const auto* l = layer.Get<Rect>();
  return r && l ? r->CanvasBox().Center() - l->CanvasBox().min : glm::vec2(0);
}

}  // namespace core::ui
