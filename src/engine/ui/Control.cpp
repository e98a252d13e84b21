/*
 * Decides whether a control can be used, combining its own state with what its object inherits.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Object.h"
#include "engine/ui/Group.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

bool Control::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && InheritedInteractable(object());
}

Rect* Control::rect() const { return object().Get<Rect>(); }

}  // namespace engine::ui
