#include "battle/match/EnemyRankManager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace battle::match {

float EnemyRankManager::Offset(int playerRank) const {
  const float s =
      std::min(1.0f, 1 / (1 + std::exp(-steepness * (static_cast<float>(playerRank) - threshold))));
  return maxPositiveOffset + (maxNegativeOffset - maxPositiveOffset) * s;
}

int EnemyRankManager::GetEnemyRank(int playerRank) const {
  return GetEnemyRank(playerRank, engine::base::Random::Game().Range(-randomRange, randomRange));
}

int EnemyRankManager::GetEnemyRank(int playerRank, float noise) const {
  const double value = static_cast<double>(playerRank) + Offset(playerRank) + noise;
  const int rounded = static_cast<int>(std::nearbyint(value));  // the default mode: a half to even
  return std::clamp(rounded, minRank, maxRank);
}

void EnemyRankManager::PrintDebugRankPairs() const {
  // A generator of its own: the log at every scene start must not move the game's shared sequence.
  engine::base::Random noise(engine::base::Random::DerivedSeed(kCurveLogSalt));
  for (int rank = 1; rank <= 50; ++rank)
    engine::base::Log::Info("Player Rank: {}, Enemy Rank: {}", rank,
                            GetEnemyRank(rank, noise.Range(-randomRange, randomRange)));
}

}  // namespace battle::match
