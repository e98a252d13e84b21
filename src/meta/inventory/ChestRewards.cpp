/*
 * Picks the parts a chest gives, from the win count, the rank and the catalogue. The first chest
 * replays a fixed index list and ignores the unlock limit. Later chests cap the catalogue by rank,
 * then draw with repeats, so lower rarity numbers come up more often.
 */
#include "meta/inventory/ChestRewards.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"

namespace meta::inventory {

namespace {
// Catalogue indices of the very first chest, in the order given.
constexpr std::array<int, ChestRewards::kFirstChestMax> kFirstChest{2, 1, 0, 1, 0, 2, 1, 0, 1, 0};
}  // namespace

bool ChestRewards::ShowNew(const ChestFacts& facts) {
  return facts.gamesWin % 10 == 0 || facts.gamesWin == facts.firstChestLevel;
}

// With 20 parts, rank 3 and a first chest at 5, 5 / 10 is 0 in integers, so the result is min(20,
// 5) - 1 = 4.
int ChestRewards::MaxAvailIndex(int catalogSize, const ChestFacts& facts) {
  return std::min(catalogSize, facts.rank + 2 - facts.firstChestLevel / 10) - 1;
}

std::vector<const CartPart*> ChestRewards::Generate(const CartPartCatalog& catalog, int amount,
                                                    const ChestFacts& facts, engine::base::Random& random) {
  std::vector<const CartPart*> reward;
  const auto& parts = catalog.parts();
  if (facts.gamesWin == facts.firstChestLevel) {
    for (int i = 0; i < std::min(amount, kFirstChestMax); ++i)
      if (kFirstChest[i] < catalog.Size()) reward.push_back(&parts[static_cast<size_t>(kFirstChest[i])]);
    return reward;
  }
  const int m = MaxAvailIndex(catalog.Size(), facts);
  engine::base::Log::Info("Max index: {}", m);
  if (m < 0) return reward;
  float total = 0;
  for (int i = 0; i <= m; ++i) total += 1 / parts[static_cast<size_t>(i)].rarity;
  int draws = amount;
  if (ShowNew(facts) && draws > 0) {
    reward.push_back(&parts[static_cast<size_t>(m)]);
    --draws;
  }
  // Walks the running sum of weights until it reaches r. Rarities 1, 2 and 4 give sums 1, 1.5 and
  // 1.75, so r = 1.2 picks index 1.
  for (int d = 0; d < draws; ++d) {
    const float r = random.Range(0.0f, total);
    float sum = 0;
    for (int i = 0; i <= m; ++i) {
      sum += 1 / parts[static_cast<size_t>(i)].rarity;
      if (sum >= r) {
        reward.push_back(&parts[static_cast<size_t>(i)]);
        break;
      }
    }
  }
  return reward;
}

}  // namespace meta::inventory
