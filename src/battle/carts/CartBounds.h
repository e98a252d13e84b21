#pragma once
#include <glm/vec2.hpp>
#include <optional>

namespace battle::carts {

class Cart;

// The box in x and y (world units) around what a cart shows: the meshes of its active pieces, weapons
// and rider, without the link rings that the drawing puts around its pieces.
struct CartBounds {
  glm::vec2 min{0}, max{0};
  glm::vec2 Centre() const { return (min + max) * 0.5f; }
  glm::vec2 Size() const { return max - min; }

  static std::optional<CartBounds> Of(const Cart& cart);
};

}  // namespace battle::carts
