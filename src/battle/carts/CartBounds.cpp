/*
 * Measures a cart by taking the corners of each mesh below its object to world space and merging
 * them into one box, flattened to x and y. The outline, checkbox and warnbox objects of its pieces
 * are gathered first, so that renderers on or below them can be left out. With nothing to measure
 * the result is an empty optional.
 */
#include "battle/carts/CartBounds.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

#include "battle/carts/Cart.h"
#include "battle/carts/Piece.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace battle::carts {

namespace {

bool Under(const engine::scene::Object* o, const std::vector<const engine::scene::Object*>& roots) {
  for (; o; o = o->parent())
    if (std::find(roots.begin(), roots.end(), o) != roots.end()) return true;
  return false;
}

}  // namespace

std::optional<CartBounds> CartBounds::Of(const Cart& cart) {
  std::vector<const engine::scene::Object*> rings;
  for (auto* piece : cart.object().GetAllInChildren<Piece>(true)) {
    if (auto* o = piece->outline.Get()) rings.push_back(&o->object());
    if (auto* o = piece->checkbox.Get()) rings.push_back(o);
    if (auto* o = piece->warnbox.Get()) rings.push_back(o);
  }
  std::optional<CartBounds> out;
  for (auto* renderer : cart.object().GetAllInChildren<engine::render::MeshRenderer>()) {
    if (!renderer->mesh || renderer->mesh->vertices.empty() || Under(&renderer->object(), rings)) continue;
    const glm::vec3 lo = renderer->mesh->BoundsMin(), hi = renderer->mesh->BoundsMax();
    const glm::mat4 world = renderer->object().transform.WorldMatrix();
    // A turned piece or a mirrored cart changes which corner lies lowest, so all eight are tried:
    // corner 5 is hi.x, lo.y, hi.z.
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 local{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
      const glm::vec2 p(world * glm::vec4(local, 1));
      // Starting from the first point keeps the world origin out of the box.
      if (!out) out = CartBounds{p, p};
      out->min = glm::min(out->min, p);
      out->max = glm::max(out->max, p);
    }
  }
  return out;
}

}  // namespace battle::carts
