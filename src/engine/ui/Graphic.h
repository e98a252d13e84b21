#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine::ui {

// Something drawn in an object's box. A raycast target receives the pointer: the topmost one under the
// pointer decides which control is hit, and any one of them keeps the press from the world.
class Graphic : public scene::Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
};

}  // namespace engine::ui
