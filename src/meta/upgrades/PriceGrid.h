#pragma once
#include <array>
#include <vector>

namespace meta::upgrades {

struct PriceGridDef {
  std::vector<int> inkPrices;  // level 1, 2, ...; empty: the built-in list
  int priceBase = 100;         // armour and attack at level 1
  int priceDelta = 100;        // added per level; 0 keeps every level at the base
};

// The coin price of the next level of each track (0 offline earnings, 1 ink, 2 armour, 3 attack), by the
// level the track stands at. Prices are computed, not stored; a level past kLevels costs what the last
// level of the grid costs, a level below 1 what level 1 costs. Sums saturate rather than overflow.
class PriceGrid {
 public:
  static constexpr int kTracks = 4;
  static constexpr int kLevels = 10000;
  static const std::vector<int>& DefaultInkPrices();

  explicit PriceGrid(PriceGridDef def = {});

  int Price(int track, int level) const;  // 0 for an unknown track

 private:
  PriceGridDef def_;
};

}  // namespace meta::upgrades
