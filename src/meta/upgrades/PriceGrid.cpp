/*
 * Works out upgrade prices from track and level on each call; the level is first clamped to
 * 1..kLevels and turned into a zero-based column.
 */
#include "meta/upgrades/PriceGrid.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace meta::upgrades {

namespace {
int Saturate(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, 0, std::numeric_limits<int>::max()));
}
}  // namespace

const std::vector<int>& PriceGrid::DefaultInkPrices() {
  static const std::vector<int> prices{20,    250,   1000,   2500,   7500,   20000,
                                       40000, 80000, 150000, 300000, 500000, 1000000};
  return prices;
}

PriceGrid::PriceGrid(PriceGridDef def) : def_(std::move(def)) {
  // Price relies on this list not being empty, since size() - 1 would wrap round.
  if (def_.inkPrices.empty()) def_.inkPrices = DefaultInkPrices();
}

int PriceGrid::Price(int track, int level) const {
  const int64_t column = std::clamp(level, 1, kLevels) - 1;
  switch (track) {
    case 0: return Saturate(40 + 40 * column);
    // Level 3 reads column 2, which is 1000 in the built-in list; levels past the end repeat the
    // last price.
    case 1: return def_.inkPrices[std::min<size_t>(column, def_.inkPrices.size() - 1)];
    case 2:
    case 3: return Saturate(def_.priceBase + static_cast<int64_t>(def_.priceDelta) * column);
    default: return 0;
  }
}

}  // namespace meta::upgrades
