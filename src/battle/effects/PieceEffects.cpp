/*
 * Turns impacts and breaks into one-shot FightEffects bursts placed just in front of the piece.
 * Hit grades the impact factor into nothing, a spark or a flash. Break first drops the shadows,
 * then takes one of two ways out: ink, after which the piece is hidden, or chunks in the colour
 * DebrisColor picks.
 */
#include "battle/effects/PieceEffects.h"

#include "battle/carts/Cart.h"
#include "battle/carts/CartLook.h"
#include "battle/carts/Flags.h"
#include "battle/carts/Piece.h"
#include "battle/effects/FightEffects.h"
#include "engine/physics/Body2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace battle::effects {

namespace {

using carts::Piece;

glm::vec3 InFront(const Piece& piece) {
  glm::vec3 at = piece.transform().Position();
  at.z += PieceEffects::kInFront;
  return at;
}

void SplatIntoInk(Piece& piece) {
  FightEffects::InkSplat(piece.scene(), InFront(piece), piece.inkColor);
  // The delayed call holds a Ref and tests it, because the object may be destroyed before the time
  // is up.
  engine::scene::Ref<engine::scene::Object> gone(piece.object());
  engine::tween::Tweens::Of(piece.scene())
      .DelayedCall(
          piece, PieceEffects::kSplatSeconds,
          [gone] {
            if (gone) gone->SetActive(false);
          },
          true);
}

}  // namespace

void PieceEffects::Hit(Piece& struck, float c) {
  if (c <= kGlancingHit) return;
  if (c >= kStrongHit) {
    FightEffects::Hit(struck.scene(), InFront(struck), DebrisColor(struck));
  } else {
    FightEffects::Spark(struck.scene(), InFront(struck));
  }
}

void PieceEffects::Break(Piece& piece) {
  // Done ahead of both branches, so a piece that leaves no chunks loses its shadow too.
  for (auto* r : piece.object().GetAllInChildren<engine::render::MeshRenderer>(true)) r->blobShadow = false;
  if (carts::Flag(&core::config::FeatureConfiguration::SpawnInk)) {
    SplatIntoInk(piece);
    // Ink replaces the chunks, so spawnShatteredPiece has no say on this path.
    return;
  }
  if (!piece.spawnShatteredPiece) return;
  const auto* body = piece.rb();
  const glm::vec3 velocity = body ? glm::vec3(body->Velocity(), 0) : glm::vec3(0);
  FightEffects::Break(piece.scene(), InFront(piece), DebrisColor(piece), velocity);
}

glm::vec4 PieceEffects::DebrisColor(const Piece& piece) {
  const carts::Cart* cart = piece.cart.Get();
  // A boss piece with no meshes, or whose first mesh is gone, falls through to the side colour.
  if (cart && cart->isBoss && !piece.meshes.empty())
    if (const auto* own = piece.meshes.front().Get()) return own->material.color;
  // Without a cart the piece's own isPlayer flag decides the side.
  return carts::CartLook::SideColor(cart ? cart->isEnemy : !piece.isPlayer);
}

}  // namespace battle::effects
