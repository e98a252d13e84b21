#pragma once
#include "battle/carts/CartTemplate.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace battle::carts {

// A look drawn on `o` as the shop draws it: a flag's stripes in an outlined frame, else the look's picture
// in its colours on a white disc. Returns the picture, null for a flag or a look the catalogue lacks.
engine::ui::Image* LookFace(engine::scene::Object& o, battle::carts::SkinType type, int index);

// Shows the look in a child that fills `slot`, in place of the one shown before; a slot that shows it
// already is left as it is, so a list can call this at every bind. Hides the slot for no look (-1).
void ShowLook(engine::scene::Object& slot, battle::carts::SkinType type, int index);

}  // namespace battle::carts
