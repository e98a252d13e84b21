#pragma once

namespace engine::scene {
class Scene;
}
namespace core::ui {
class UIManager;
}

namespace scenes {

// The power-up card of the drawing screen and the component that runs it: the card floats by the player's
// cart on the drawing layer, and a watched video puts the offered catalogue part on the cart.
void BuildPowerUpCard(engine::scene::Scene& scene, core::ui::UIManager& ui);

}  // namespace scenes
