#pragma once
#include <functional>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine::scene {
class Object;
class Scene;
}  // namespace engine::scene

namespace engine::ui {

class Canvas;

// What an object inherits from above it during a walk.
struct Inherited {
  Canvas* canvas = nullptr;
  Box clip;  // design units of its canvas; everything drawn or hit is cut to it
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Visits the active objects under the canvases of these scenes, back to front (the order of drawing).
// Uses the boxes of the last layout.
void WalkInterface(const std::vector<scene::Scene*>& scenes,
                   const std::function<void(scene::Object&, const Inherited&)>& visit);

}  // namespace engine::ui
