#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine::scene {
class Scene;
}

namespace engine::ui {

class Control;
class Graphic;

// What lies under a screen pixel, by the boxes of the last layout.
struct Hit {
  Graphic* target = nullptr;   // the topmost raycast target
  Control* control = nullptr;  // the control that owns it (its own object or the nearest above); may be null
};

Hit Raycast(const std::vector<scene::Scene*>& scenes, glm::vec2 pixel);

// Lays these scenes out for the input's screen size, then gives the control that a press at this pixel
// reaches: null when nothing, or a target without a control, is on top there. Hidden controls, and
// controls covered by another target, are never returned; a non-interactable one is.
Control* HitTest(const std::vector<scene::Scene*>& scenes, glm::vec2 pixel);
Control* HitTest(scene::Scene& scene, glm::vec2 pixel);

// The object names of the controls that a tap could reach now: active, interactable, tappable, and on
// top at their centre or at one of four points around it.
std::vector<std::string> TappableControls(const std::vector<scene::Scene*>& scenes);
std::vector<std::string> TappableControls(scene::Scene& scene);
// For test tools: the interface layer (a child of a canvas) that is drawn on top over most of the screen
// while none of its controls can be tapped, so that a player sees a panel and nothing on it answers.
// Empty when there is none.
std::string InertCover(const std::vector<scene::Scene*>& scenes);

// The centre pixel of a tappable control of this name, for a test tool's tap; false when there is none.
bool TapPoint(const std::vector<scene::Scene*>& scenes, const std::string& name, glm::vec2& pixel);

}  // namespace engine::ui
