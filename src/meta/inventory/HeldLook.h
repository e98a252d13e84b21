#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/kit/Kit.h"
#include "meta/inventory/InvButton.h"

namespace meta::inventory {

namespace pal = engine::ui::kit::palette;
using engine::scene::Ref;
using engine::ui::Image;

// Greys a part's button out while none of it is left to place.
struct HeldLook : engine::scene::Comp<HeldLook> {
  Ref<InvButton> button;
  Ref<Image> face, icon;
  void Update(float) override {
    const bool on = button && button->interactable;
    if (face) face->color = on ? pal::paper : engine::ui::Darker(pal::paper, 0.25f);
    if (icon) icon->color.a = on ? 1.0f : 0.4f;
  }
};

}  // namespace meta::inventory
