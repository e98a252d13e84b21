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

// The power-up card of the drawing screen and the component that runs it: the card floats by the player's
// cart on the drawing layer, and a watched video puts the offered catalogue part on the cart.
void BuildPowerUpCard(engine::scene::Scene& scene, core::ui::UIManager& ui);

// The emoji bubble over the enemy at the end of a fight, above the fight screen and under the result
// screens; the game controller shows it at the result.
void BuildEmojiBubble(core::ui::UIManager& ui, core::controller::GameController& gc);

}  // namespace scenes
