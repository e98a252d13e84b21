#pragma once
#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace engine::ui {

// Raises onDown at a press, onUp when the press ends, and onClick when pressed and released over it. While
// pressed it sinks by sinkDepth design units: its Rect's offset moves it and its children down, and its
// Image's face is pushed onto the edge.
class Button : public scene::Comp<Button, Control> {
 public:
  float sinkDepth = 10;
  scene::Event<> onClick;
  scene::Event<> onDown;
  scene::Event<> onUp;

  void OnPress(const PointerData&) override {
    Sink(true);
    onDown.Raise();
  }
  void OnRelease(const PointerData&) override {
    Sink(false);
    onUp.Raise();
  }
  void OnClick(const PointerData&) override { onClick.Raise(); }
  void OnDisable() override { Sink(false); }

 private:
  void Sink(bool down);
  bool sunk_ = false;
};

}  // namespace engine::ui
