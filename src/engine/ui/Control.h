#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine::ui {

class Rect;

// The pointer as a control sees it. Positions are in design units of the control's canvas.
struct PointerData {
  glm::vec2 pixel{0};
  glm::vec2 position{0};
  glm::vec2 pressPosition{0};
  glm::vec2 delta{0};  // since the last drag call
};

// A component that takes the pointer: it gets the press when its object, or a raycast target below it
// without a control of its own, is the topmost target under the pointer. A press that moves further than
// the drag threshold becomes a drag of the nearest control that takes drags (itself or a scroll view
// above it); the press is then cancelled and no click follows.
class Control : public scene::Component {
 public:
  bool interactable = true;

  // Active, enabled, interactable itself and allowed by every group above.
  bool IsInteractable() const;
  bool pressed() const { return pressed_; }
  Rect* rect() const;

  // A control that a player taps (a scroll view is dragged instead).
  virtual bool Tappable() const { return true; }
  virtual bool TakesDrags() const { return false; }
  // Stays selected after a click until a press lands elsewhere (a text field).
  virtual bool Selectable() const { return false; }

  virtual void OnPress(const PointerData&) {}
  // The press ended: released (clicked or not) or taken over by a drag.
  virtual void OnRelease(const PointerData&) {}
  virtual void OnClick(const PointerData&) {}
  virtual void OnBeginDrag(const PointerData&) {}
  virtual void OnDrag(const PointerData&) {}
  virtual void OnEndDrag(const PointerData&) {}
  virtual void OnSelect(bool /*selected*/) {}

  // Called by the event system only.
  void SetPressed(bool pressed) { pressed_ = pressed; }

 private:
  bool pressed_ = false;
};

}  // namespace engine::ui
