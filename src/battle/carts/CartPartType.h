#pragma once
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace battle::carts {

// Stored as its number.
enum class CartPartType {
  Static = 0,
  Jet = 1,
  Propeller = 2,
  Cannon = 3,
  Machinegun = 4,
  RocketLauncher = 5,
  GrenadeLauncher = 6,
  Pistol = 7,
  Mortar = 8,
  Rocket = 9,
  Railgun = 10,
  Harpoon = 11,
  Meelee = 12,
  Wheel = 13,
};

std::optional<CartPartType> CartPartTypeNamed(std::string_view name);
const char* NameOf(CartPartType type);

// One solid of a part's model, in the part's own space (world units, degrees about z).
struct PartShape {
  enum class Mesh { box, roundedBox, sphere, cylinder, cone, capsule };
  Mesh mesh = Mesh::box;
  glm::vec3 size{1};  // box sides; a round solid's diameter is size.x and its length size.y
  glm::vec3 offset{0};
  float angle = 0;
  glm::vec4 color{1};
};

}  // namespace battle::carts
