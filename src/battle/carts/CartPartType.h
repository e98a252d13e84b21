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

// One solid of a part's model or of a look, in its own space (world units, degrees). Read and built by
// battle/carts/Solids.h.
struct PartShape {
  enum class Mesh { box, roundedBox, sphere, cylinder, cone, capsule, star };
  // Where a look's solid takes its colour: `color` as written, or the look's own colours.
  enum class Paint { fixed, main, accent, side, dark, white };
  // Copies of the solid: the i-th (from 0) stands `i × step` further on, on a circle of `radius` about
  // the solid's offset (in x-y, or x-z when `aroundY`) at `(i + phase) / count` of a turn, and turned
  // `i × turn` degrees more.
  struct Repeat {
    int count = 1;
    float radius = 0, phase = 0, turn = 0;
    bool aroundY = false;
    glm::vec3 step{0};
  };
  Mesh mesh = Mesh::box;
  // Box sides; a round solid's diameter is size.x and its length size.y; a star's tips and notches span
  // size.x and size.y, size.z deep.
  glm::vec3 size{1};
  glm::vec3 offset{0};
  float angle = 0;  // about z
  float tilt = 0;   // about x, before the turn about z: 90 lays a round solid along z
  glm::vec3 scale{1};
  int sides = 0;     // round sides, a star's tips or a rounded box's bevel steps; 0 for the part default
  int rings = 0;     // a sphere's rings; 0 for the part default
  float radius = 0;  // a rounded box's corner; 0 for a fifth of its shortest side
  glm::vec4 color{1};
  Paint paint = Paint::fixed;
  float shade = 1;  // multiplies the colour's red, green and blue
  float light = 0;  // part of the way to white
  Repeat repeat;
};

}  // namespace battle::carts
