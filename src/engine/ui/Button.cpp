#include "engine/ui/Button.h"

#include "engine/ui/Rect.h"

namespace engine::ui {

void Button::Sink(bool down) {
  if (down == sunk_) return;
  sunk_ = down;
  if (Rect* r = rect()) r->offset.y += down ? sinkDepth : -sinkDepth;
}

}  // namespace engine::ui
