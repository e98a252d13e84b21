#pragma once
#include <glm/glm.hpp>

#include "battle/carts/CartTemplate.h"

namespace engine::scene {
class Object;
class Scene;
}  // namespace engine::scene

namespace battle::carts {

class Cart;
class Piece;

struct CartBuildDef {
  glm::vec2 position{0};   // of the cart's root, world units
  bool enemy = false;      // red, mirrored, on the enemy layers, driven by the enemy's driver
  bool withDriver = true;  // adds the player's or the enemy's driving component
  engine::scene::Object* parent = nullptr;
};

// Turns a template into an object tree: the root with its Cart (and driver), a child per piece with its
// body, collider, look and joints, and the segment template kept inactive for the drawing. The cart is
// kinematic until Cart::Activate. The root's name is the template's name.
// The riders' reactions (Clap, Cheer, Wave), played on the rider's look; the shop sets them.
inline constexpr const char* kRiderAnimations = "anims/rider.json";

class CartBuilder {
 public:
  static Cart& Build(engine::scene::Scene& scene, const CartTemplate& cartTemplate, const CartBuildDef& def);
  // A piece of the template's kind under the cart at a position in the cart's space (drawn segments).
  static Piece& AddPiece(Cart& cart, const PieceDef& def, bool enemy);
};

}  // namespace battle::carts
