#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"

namespace core::ui {

using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Rect;

// Keeps a pill standing `gap` design units above the top of whichever of `cards` shares its layer and
// shows, so the pill and its tag never sit on the card at any screen height.
struct StandAboveCard : engine::scene::Comp<StandAboveCard> {
  std::vector<Ref<Object>> cards;
  float gap = 72;  // design units: room for the tag that hangs under the pill
  void LateUpdate(float) override {
    auto* rect = object().Get<Rect>();
    if (!rect) return;
    for (const auto& ref : cards) {
      const Object* card = ref.Get();
      const auto* box = card ? card->Get<Rect>() : nullptr;
      if (!box || card->parent() != object().parent() || !card->ActiveInHierarchy()) continue;
      rect->position.y = box->box().min.y - gap - rect->size.y;
      return;
    }
  }
};

}  // namespace core::ui
