#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Layouter.h"
#include "engine/ui/Rect.h"

namespace core::ui {

using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Rect;

// Keeps a pill standing `gap` design units above the top of whichever of `cards` shares its layer and
// shows, so the pill and its tag never sit on the card at any screen height. Placed in the layout pass,
// after the card (laid out before it, as an earlier child of the layer): right from the frame a card
// first shows in, and as the card grows.
struct StandAboveCard : engine::scene::Comp<StandAboveCard>, engine::ui::Layouter {
  std::vector<Ref<Object>> cards;
  float gap = 72;  // design units: room for the tag that hangs under the pill
  void Arrange(Rect& self, const engine::ui::LayoutContext&) override {
    for (const auto& ref : cards) {
      const Object* card = ref.Get();
      const auto* box = card ? card->Get<Rect>() : nullptr;
      if (!box || card->parent() != object().parent() || !card->ActiveInHierarchy()) continue;
      const float top = box->box().min.y - self.parentBox().min.y - gap - self.size.y;
      if (top == self.position.y) return;
      self.position.y = top;
      self.Reresolve();
      return;
    }
  }
};

}  // namespace core::ui
