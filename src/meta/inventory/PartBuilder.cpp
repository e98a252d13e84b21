#include "meta/inventory/PartBuilder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "battle/carts/Cart.h"
#include "battle/carts/CartBuilder.h"
#include "battle/carts/Draggable.h"
#include "battle/carts/Piece.h"
#include "battle/drawing/Draw.h"
#include "battle/weapons/PartBehaviours.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace meta::inventory {

namespace {

using battle::carts::Cart;
using battle::carts::Piece;
using engine::render::Mesh;
using engine::render::MeshBuilder;
using engine::scene::Ref;

Mesh Solid(const PartShape& s) {
  switch (s.mesh) {
    case PartShape::Mesh::box: return MeshBuilder::Box(s.size);
    case PartShape::Mesh::roundedBox:
      return MeshBuilder::RoundedBox(s.size, 0.2f * std::min({s.size.x, s.size.y, s.size.z}), 2);
    case PartShape::Mesh::sphere: return MeshBuilder::Sphere(s.size.x / 2, 10, 6);
    case PartShape::Mesh::cylinder: return MeshBuilder::Cylinder(s.size.x / 2, s.size.y, 12);
    case PartShape::Mesh::cone: return MeshBuilder::Cone(s.size.x / 2, s.size.y, 12);
    case PartShape::Mesh::capsule: return MeshBuilder::Capsule(s.size.x / 2, s.size.y, 10);
  }
  return MeshBuilder::Box(s.size);
}

void Erase(std::vector<Ref<Piece>>& list, const Piece& piece) {
  std::erase_if(list, [&piece](auto& r) { return r.Get() == &piece; });
}

}  // namespace

engine::render::MeshPtr PartBuilder::Model(const CartPart& part) {
  return Mesh::Shared("cart part " + part.id, [&part] {
    Mesh m;
    for (const PartShape& s : part.model) {
      Mesh solid = Solid(s);
      solid.SetColor(s.color);
      solid.Facet();
      m.Append(solid, glm::rotate(glm::translate(glm::mat4(1), s.offset), glm::radians(s.angle), {0, 0, 1}));
    }
    return m;
  });
}

Piece& PartBuilder::Place(Cart& cart, const CartPart& part, glm::vec3 world) {
  battle::carts::PieceDef def = part.piece;
  def.position = glm::vec2(cart.transform().InverseTransformPoint(world));
  Piece& piece = battle::carts::CartBuilder::AddPiece(cart, def, cart.isEnemy);
  if (!part.model.empty() && def.kind == battle::carts::PieceKind::part)
    if (auto* body = piece.body.Get()) {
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
  piece.object().Destroy();
}

}  // namespace meta::inventory
