#pragma once
#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "meta/inventory/CartPart.h"

namespace battle::carts {
class Cart;
class Piece;
}  // namespace battle::carts

namespace meta::inventory {

// Makes a catalogue part into a piece of a cart: its kind's body, collider and behaviour, its own model
// where it has one, and a Draggable. The piece is the player's, appended to the cart as a built-in piece
// (so an erase keeps it) and to its weapons or wheels by its type.
class PartBuilder {
 public:
  static battle::carts::Piece& Place(battle::carts::Cart& cart, const CartPart& part, glm::vec3 world);
  // Undoes Place: the piece leaves the cart's lists and its object is destroyed.
  static void Remove(battle::carts::Cart& cart, battle::carts::Piece& piece);
  // The part's model as one mesh, shared while anything shows it.
  static engine::render::MeshPtr Model(const CartPart& part);
};

}  // namespace meta::inventory
