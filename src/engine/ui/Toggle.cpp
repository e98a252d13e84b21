/*
 * Holds an on/off state, shows or hides the mark to match, and reports changes.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Object.h"

namespace engine::ui {

void Toggle::Set(bool on, bool notify) {
  if (on == on_) return;
  on_ = on;
  ShowMark();
  if (notify) onValueChanged.Raise(on_);
}

void Toggle::ShowMark() {
  if (scene::Object* m = mark.Get()) m->SetActive(on_);
}

}  // namespace engine::ui
