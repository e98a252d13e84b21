#pragma once
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "battle/carts/CartTemplate.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace battle::carts {

// The low-poly meshes of carts, shared while anything shows them, with their colours in the vertices (a
// renderer's material stays white, so the damage values tint them). Unit sized: the piece's scale sizes them.
struct CartLook {
  static constexpr glm::vec4 kInk{0.118f, 0.533f, 0.969f, 1};    // #1E88F7
  static constexpr glm::vec4 kEnemy{0.941f, 0.282f, 0.243f, 1};  // #F0483E
  static constexpr glm::vec4 kSteel{0.78f, 0.82f, 0.88f, 1};
  static constexpr glm::vec4 kWood{0.72f, 0.5f, 0.3f, 1};
  static constexpr glm::vec4 kTyre{0.2f, 0.21f, 0.25f, 1};

  static glm::vec4 SideColor(bool enemy) { return enemy ? kEnemy : kInk; }
  // The golden look of the player's weapons: a warm tint over the vertex colours with a little glow.
  static engine::render::Material Golden() {
    return {.color = {1.0f, 0.86f, 0.42f, 1}, .emission = {0.16f, 0.11f, 0.0f}};
  }
  static engine::render::MeshPtr Bead(bool enemy);   // a drawn segment: a faceted ball of diameter 1
  static engine::render::MeshPtr Wheel(bool enemy);  // tyre, rim and hub, diameter 1, axis along z
  static engine::render::MeshPtr Hull(bool enemy);   // a seat or placed part: a rounded block of 1 × 1
  static engine::render::MeshPtr Halo();             // the link outline: a flat ring of diameter 1
  // Each weapon by its outline, lying along +x from its grip at the origin, 1 long.
  static engine::render::MeshPtr Weapon(WeaponKind kind, bool enemy);
  // The weapon's collision boxes in the same space: {centre, size} pairs.
  static std::vector<std::pair<glm::vec2, glm::vec2>> WeaponBoxes(WeaponKind kind);
};

}  // namespace battle::carts
