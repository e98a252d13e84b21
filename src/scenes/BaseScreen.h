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

// The base on the water: its decks, rooms and borders, its camera rig, the base layer (build button, build
// inventory, cancel and back buttons) and the drawing screen's base button.
void BuildBase(engine::scene::Scene& scene, core::controller::GameController& gc, core::ui::UIManager& ui);

}  // namespace scenes
