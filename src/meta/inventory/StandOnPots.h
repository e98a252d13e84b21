#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"

namespace meta::inventory {

using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Rect;

// Design units from the screen's foot to the tray's lower edge: above the first ink pot's icon, and
// above the second pot while it shows.
constexpr float kTrayHeight = 196, kOverOnePot = 580, kOverTwoPots = 626;

// Lifts the tray over the second ink pot while that pot shows.
struct StandOnPots : engine::scene::Comp<StandOnPots> {
  Ref<Rect> tray;
  Ref<Object> upperPot;
  void LateUpdate(float) override {
    if (tray) tray->position.y = -(upperPot && upperPot->activeSelf() ? kOverTwoPots : kOverOnePot);
  }
};

}  // namespace meta::inventory
