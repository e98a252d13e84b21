#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Control.h"

namespace engine::input {
class Input;
}
namespace engine::scene {
class Scene;
}

namespace engine::ui {

// Hands the frame's pointer events to the interface: press, release and click on the topmost raycast
// target's control, drags to the control that takes them, and Input::overInterface when a press starts
// over any raycast target. One per process; the host calls Process once a frame, before the engine's
// frame, with the scenes in the order they are drawn.
class EventSystem {
 public:
  static EventSystem& Get();

  float dragThreshold = 20;  // design units a press travels before it becomes a drag

  void Process(const std::vector<scene::Scene*>& scenes, input::Input& input);
  // Forgets the press, drag and selection (a scene load does not need it: the refs empty themselves).
  void Reset();

  Control* pressed() const { return pressed_.Get(); }
  Control* dragged() const { return dragging_ ? dragger_.Get() : nullptr; }
  Control* selected() const { return selected_.Get(); }

 private:
  void Down(const std::vector<scene::Scene*>& scenes, input::Input& input, glm::vec2 pixel);
  void Move(glm::vec2 pixel);
  void Up(const std::vector<scene::Scene*>& scenes, glm::vec2 pixel);
  void Cancel(glm::vec2 pixel);
  void Select(Control* control);
  PointerData Data(const Control& control, glm::vec2 pixel) const;

  scene::Ref<Control> pressed_;
  scene::Ref<Control> dragger_;
  scene::Ref<Control> selected_;
  bool dragging_ = false;
  glm::vec2 pressPixel_{0};
  glm::vec2 lastPixel_{0};
};

}  // namespace engine::ui
