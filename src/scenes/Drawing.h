#pragma once
#include <glm/vec3.hpp>

namespace engine::scene {
class Scene;
}
namespace battle::carts {
class Cart;
}
namespace battle::drawing {
class Draw;
}

namespace scenes {

// The ink drawing on the player's cart: the "DrawSystem" object with its stroke line (thick, round,
// ink blue) and finger cursor. The caller sets the ink (startInk, inkStep), hands over the pots, wires
// the erase control to ClrScr and calls Init once the cart is placed.
battle::drawing::Draw& BuildDrawing(engine::scene::Scene& scene, battle::carts::Cart& cart);

// The squared paper behind the drawing, centred on a world point (its depth is the paper's distance
// behind the cart).
void BuildDrawingBackground(engine::scene::Scene& scene, glm::vec3 centre);

// The scene's physics stepper (2D and 3D worlds stepped by script, with slow motion).
void BuildPhysicsStepper(engine::scene::Scene& scene);

}  // namespace scenes
