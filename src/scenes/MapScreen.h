#pragma once

namespace engine::scene {
class Scene;
}
namespace core::controller {
class GameController;
}
namespace core::ui {
class UIManager;
}

namespace scenes {

// The level map between rounds: the event map's path far off the arena with its own camera rig, the map
// layer with its close button, welcome and finish panels, and the drawing screen's map button.
void BuildMaps(engine::scene::Scene& scene, core::controller::GameController& gc, core::ui::UIManager& ui);

}  // namespace scenes
