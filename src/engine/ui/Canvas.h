#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine::scene {
class Scene;
}

namespace engine::ui {

// The root of an interface tree. Its design size is scaled to the screen so that the reference size just
// fits: a portrait screen from 9:16 to 9:21 keeps the full width and gains height (1080x1920 up to
// 1080x2520), a wider one keeps the full height. A canvas sits on a root object of its scene, so that
// finding them never walks the world. Canvases draw and receive the pointer by sortOrder,
// then in scene order; within one, later siblings are on top.
class Canvas : public scene::Comp<Canvas> {
 public:
  glm::vec2 referenceSize{1080, 1920};
  int sortOrder = 0;

  // From the last layout: pixels per design unit, and the canvas' size in design units.
  float scale() const { return scale_; }
  glm::vec2 designSize() const { return designSize_; }
  Box box() const { return {glm::vec2(0), designSize_}; }

  // Lays out this canvas' tree for a screen of that many pixels.
  void Layout(glm::vec2 screenPixels);

 private:
  float scale_ = 1;
  glm::vec2 designSize_{1080, 1920};
};

// The engine's scenes in the order the interface draws them: the active scene, then the persistent one
// (its overlays and transitions stay on top).
std::vector<scene::Scene*> EngineScenes();
// The active canvases of these scenes, in drawing order.
std::vector<Canvas*> CanvasesOf(const std::vector<scene::Scene*>& scenes);
// Computes every box of these scenes' canvases; hit tests and drawing read the result.
void Layout(const std::vector<scene::Scene*>& scenes, glm::vec2 screenPixels);

}  // namespace engine::ui
