#pragma once
#include "engine/base/Random.h"
#include "engine/scene/Component.h"

namespace battle::match {

// Maps a player's rank to an enemy rank on a logistic curve: weak players meet somewhat stronger
// enemies, strong players somewhat weaker ones, with a little noise. Prints its curve when it starts,
// with noise of its own, so the game's chance is the same with it or without.
class EnemyRankManager : public engine::scene::Comp<EnemyRankManager> {
 public:
  float threshold = 50;          // the player rank at the curve's midpoint
  float steepness = 0.1f;        // slope of the curve
  float maxPositiveOffset = 10;  // offset for the lowest ranks
  float maxNegativeOffset = -5;  // offset for the highest ranks
  float randomRange = 3;         // half-width of the uniform noise
  int minRank = 1;
  int maxRank = 100;
  static constexpr uint64_t kCurveLogSalt = 0x52414e4b;  // the curve log's own generator

  void Start() override { PrintDebugRankPairs(); }
  int GetEnemyRank(int playerRank) const;
  // The same with the noise given, in [-randomRange, randomRange].
  int GetEnemyRank(int playerRank, float noise) const;
  // The offset before noise and rounding.
  float Offset(int playerRank) const;
  void PrintDebugRankPairs() const;
};

}  // namespace battle::match
