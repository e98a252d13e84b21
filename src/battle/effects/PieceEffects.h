#pragma once
#include <glm/glm.hpp>

namespace battle::carts {
class Piece;
}

namespace battle::effects {

// The looks of pieces struck and broken in a fight; the level manager binds them to the fight context.
class PieceEffects {
 public:
  static constexpr float kGlancingHit = 0.2f;   // impact factor c above which a hit sparks
  static constexpr float kStrongHit = 0.9f;     // c from which it flashes instead
  static constexpr float kSplatSeconds = 0.1f;  // real seconds an ink-splatted piece stays in sight
  static constexpr float kInFront = -0.6f;      // world z: bursts show in front of the piece they leave

  // Sparks on a glancing hit, a flash on a strong one (c at least 0.9); nothing at c 0.2 or below.
  static void Hit(carts::Piece& struck, float c);
  // The piece stops casting its shadow and leaves debris in its cart's cracked colour, flying on with
  // the piece's velocity; with feature SpawnInk it bursts into ink instead and is gone 0.1 s later.
  static void Break(carts::Piece& piece);
  // Blue for the player's pieces, red for an enemy's, a boss's own colour for its pieces.
  static glm::vec4 DebrisColor(const carts::Piece& piece);
};

}  // namespace battle::effects
