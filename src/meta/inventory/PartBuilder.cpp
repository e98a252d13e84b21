/*
 * Turns a catalogue part into a live piece of a cart and takes such a piece away again. Place
 * builds the piece from the part's definition, gives it the part's own mesh, and enters it in the
 * cart's lists; Remove undoes those entries and then destroys the object.
 */
#include "meta/inventory/PartBuilder.h"

#include <algorithm>

#include "battle/carts/Cart.h"
#include "battle/carts/CartBuilder.h"
#include "battle/carts/Draggable.h"
#include "battle/carts/Piece.h"
#include "battle/carts/Solids.h"
#include "battle/drawing/Draw.h"
#include "battle/weapons/PartBehaviours.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace meta::inventory {

namespace {

using battle::carts::Cart;
using battle::carts::Piece;
using engine::render::Mesh;
using engine::scene::Ref;

// Matches by address, so an equal-looking piece stays. A list without the piece is left as it is,
// which lets Remove try weapons and wheels without knowing the type.
void Erase(std::vector<Ref<Piece>>& list, const Piece& piece) {
  std::erase_if(list, [&piece](auto& r) { return r.Get() == &piece; });
}

}  // namespace

engine::render::MeshPtr PartBuilder::Model(const CartPart& part) {
  return Mesh::Shared("cart part " + part.id, [&part] {
    Mesh m;
    battle::carts::AppendSolids(m, part.model);
    return m;
  });
}

Piece& PartBuilder::Place(Cart& cart, const CartPart& part, glm::vec3 world) {
  battle::carts::PieceDef def = part.piece;
  // The drop point arrives in world space; the piece is defined in the cart's own space, with
  // depth dropped.
  def.position = glm::vec2(cart.transform().InverseTransformPoint(world));
  Piece& piece = battle::carts::CartBuilder::AddPiece(cart, def, cart.isEnemy);
  if (!part.model.empty() && def.kind == battle::carts::PieceKind::part)
    if (auto* body = piece.body.Get()) {
      // The part's mesh is drawn at its own size, whatever scale the body was built with.
      body->transform.localScale = glm::vec3(1);
      if (auto* look = body->Get<engine::render::MeshRenderer>()) look->mesh = Model(part);
    }
  piece.isPlayer = !cart.isEnemy;
  cart.AddPiece(piece, true);
  if (part.IsWeapon()) cart.weapons.emplace_back(piece);
  if (part.type == CartPartType::Wheel) cart.wheels.emplace_back(piece);
  battle::weapons::PartBehaviours::Attach(piece, part.type, cart.isEnemy);
  auto& drag = piece.object().Add<battle::carts::Draggable>();
  drag.piece = piece;
  drag.SetInitialScale(piece.transform().localScale);
  return piece;
}

void PartBuilder::Remove(Cart& cart, Piece& piece) {
  Erase(cart.pieces, piece);
  Erase(cart.weapons, piece);
  Erase(cart.wheels, piece);
  if (auto* draw = cart.scene().FindComponent<battle::drawing::Draw>(true)) Erase(draw->builtinPieces, piece);
  // Destroyed last, as the lists are searched by the piece's address.
  piece.object().Destroy();
}

}  // namespace meta::inventory
