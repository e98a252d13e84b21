/*
 * Moves a button's rect and image face together when pressed and back afterwards.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

void Button::Sink(bool down) {
  // OnDisable may follow OnRelease; without this the shift would be undone twice.
  if (down == sunk_) return;
  sunk_ = down;
  const float d = down ? sinkDepth : -sinkDepth;
  if (Rect* r = rect()) r->offset.y += d;
  if (Image* face = object().Get<Image>()) face->sunk += d;
}

}  // namespace engine::ui
