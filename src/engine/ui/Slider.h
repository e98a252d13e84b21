#pragma once
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layouter.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// A value between min and max, set by pressing or dragging along the box from left to right. The fill
// (a child) spans the chosen part and the handle (a child) sits at its end. With interactable off it
// shows progress only.
class Slider : public scene::Comp<Slider, Control>, public Layouter {
 public:
  float min = 0;
  float max = 1;
  bool wholeNumbers = false;
  scene::Ref<Rect> fill;
  scene::Ref<Rect> handle;
  scene::Event<float> onValueChanged;

  float value() const { return value_; }
  float Normalized() const { return max > min ? (value_ - min) / (max - min) : 0; }
  void Set(float value, bool notify = true);

  bool TakesDrags() const override { return true; }
  void OnPress(const PointerData& p) override { SetFromPointer(p); }
  void OnDrag(const PointerData& p) override { SetFromPointer(p); }
  void Arrange(Rect& self, const LayoutContext& context) override;

  template <class V>
  void Describe(V& v) {
    v("fill", fill);
    v("handle", handle);
  }

 private:
  void SetFromPointer(const PointerData& p);
  float value_ = 0;
};

}  // namespace engine::ui
