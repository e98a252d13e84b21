#pragma once
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Control.h"

namespace engine::scene {
class Object;
}

namespace engine::ui {

// A switch flipped by a click. The mark (a child) is shown only while on.
class Toggle : public scene::Comp<Toggle, Control> {
 public:
  scene::Ref<scene::Object> mark;
  scene::Event<bool> onValueChanged;

  bool isOn() const { return on_; }
  // Raises onValueChanged only on a change, and only when asked to.
  void Set(bool on, bool notify = true);

  void OnClick(const PointerData&) override { Set(!on_); }
  void OnEnable() override { ShowMark(); }

  template <class V>
  void Describe(V& v) {
    v("mark", mark);
  }

 private:
  void ShowMark();
  bool on_ = false;
};

}  // namespace engine::ui
