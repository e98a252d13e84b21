#pragma once
#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace engine::ui {

// Raises onClick when pressed and released over it. While pressed it sinks by sinkDepth design units:
// its Rect's offset moves it and its children down, and its Image's face is pushed onto the edge.
class Button : public scene::Comp<Button, Control> {
 public:
  float sinkDepth = 10;
  scene::Event<> onClick;

  void OnPress(const PointerData&) override { Sink(true); }
  void OnRelease(const PointerData&) override { Sink(false); }
  void OnClick(const PointerData&) override { onClick.Raise(); }
  void OnDisable() override { Sink(false); }

 private:
  void Sink(bool down);
  bool sunk_ = false;
};

}  // namespace engine::ui
