#pragma once
#include <vector>

#include "engine/base/Random.h"
#include "meta/inventory/CartPart.h"

namespace meta::inventory {

// What a chest's draw depends on.
struct ChestFacts {
  int gamesWin = 0;
  int rank = 1;  // wins / games to a boss + 1
  int firstChestLevel = 5;
};

// The random part rewards of chests. Knows no scene.
class ChestRewards {
 public:
  static constexpr int kFirstChestMax = 10;

  // The newest part leads a chest at every tenth win count (0 included) and at the first chest.
  static bool ShowNew(const ChestFacts& facts);
  // The highest catalogue index a chest may give: min(size, rank + 2 - first / 10) - 1.
  static int MaxAvailIndex(int catalogSize, const ChestFacts& facts);
  // The first chest gives a fixed sequence; later ones draw by weight 1 / rarity from the unlocked parts,
  // led by the newest when ShowNew holds. A draw lost to rounding adds nothing, so the list may be short.
  static std::vector<const CartPart*> Generate(const CartPartCatalog& catalog, int amount,
                                               const ChestFacts& facts, engine::base::Random& random);
};

}  // namespace meta::inventory
