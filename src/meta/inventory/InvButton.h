#pragma once
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace meta::inventory {

struct CartPart;

// One button of the inventory row per part held. A press on an enabled button raises onPointerDown and
// shows the pressed mark; the drag and the release are followed by the inventory from the pointer.
class InvButton : public engine::scene::Comp<InvButton, engine::ui::Control> {
 public:
  const CartPart* data = nullptr;  // an entry of the catalogue, which outlives every scene
  engine::scene::Ref<engine::scene::Object> icon;
  engine::scene::Ref<engine::scene::Object> selected;  // the pressed mark
  engine::scene::Ref<engine::ui::Label> amountText;
  engine::scene::Event<InvButton&> onPointerDown;

  // A drag from the button belongs to the inventory, not to a scroll view around it.
  bool TakesDrags() const override { return true; }
  void OnPress(const engine::ui::PointerData&) override;
  void SetSelected(bool on);
  void SetAmount(int count);
};

}  // namespace meta::inventory
