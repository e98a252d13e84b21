/*
 * Holds the base's rules as plain functions on a matrix of cell codes: the starting layout, what
 * may be built where, and which borders and slots surround the decks. Building turns a slot into a
 * deck and a deck into a room; after a new deck Decorate must run again to find the new edge.
 */
#include "progression/base/BaseGrid.h"

#include <cmath>

namespace progression::base {

BaseGrid::Matrix BaseGrid::Initial() {
  Matrix m(kSize, std::vector<int>(kSize, 0));
  // Each row is {z, x, code}, z first as in the matrix.
  const int cells[][3] = {{12, 17, 1}, {13, 13, 5}, {13, 14, 6}, {13, 17, 1}, {13, 19, 1}, {14, 13, 4},
                          {14, 14, 1}, {14, 17, 1}, {14, 18, 1}, {15, 15, 1}, {15, 16, 1}, {16, 15, 1},
                          {16, 16, 1}, {17, 13, 7}, {17, 14, 1}, {18, 13, 8}, {18, 14, 9}};
  for (const auto& [z, x, code] : cells) m[static_cast<size_t>(z)][static_cast<size_t>(x)] = code;
  return m;
}

int BaseGrid::TileToBuild(int val, int currBuildingIndex, int skinsAmount) {
  // With 3 looks, entry 5 is the second look of building 1; for building 3 it becomes 5 + 3 * 2 =
  // 11.
  return IsDeck(val) ? val : val + skinsAmount * (currBuildingIndex - 1);
}

bool BaseGrid::CanBuild(int cell, int val) {
  if (val <= 0 || val == cell) return false;
  if (IsDeck(val)) return IsSlot(cell);
  return IsDeck(cell);
}

std::vector<BaseGrid::Piece> BaseGrid::Decorate(Matrix& m) {
  using Kind = Piece::Kind;
  auto inside = [](int x, int z) { return x >= 0 && z >= 0 && x < kSize && z < kSize; };
  auto full = [&](int x, int z) {
    return inside(x, z) && !IsEmpty(m[static_cast<size_t>(z)][static_cast<size_t>(x)]);
  };
  std::vector<Piece> out;
  for (int z = 0; z < kSize; ++z)
    for (int x = 0; x < kSize; ++x) {
      if (full(x, z)) {
        if (!full(x, z - 1)) out.push_back({Kind::side, x, z, 0});
        if (!full(x, z + 1)) out.push_back({Kind::side, x, z, 180});
        if (!full(x - 1, z)) out.push_back({Kind::side, x, z, -90});
        if (!full(x + 1, z)) out.push_back({Kind::side, x, z, 90});
        const int corners[][3] = {{-1, -1, 0}, {1, -1, 90}, {-1, 1, -90}, {1, 1, 180}};
        // An outer corner needs both sides and the diagonal free: a lone deck gets four sides and
        // four corners.
        for (const auto& [dx, dz, angle] : corners)
          if (!full(x + dx, z) && !full(x, z + dz) && !full(x + dx, z + dz))
            out.push_back({Kind::corner, x, z, static_cast<float>(angle)});
        continue;
      }
      const int inner[][3] = {{-1, -1, 0}, {1, -1, 90}, {-1, 1, -90}, {1, 1, 180}};
      for (const auto& [dx, dz, angle] : inner)
        if (full(x + dx, z) && full(x, z + dz))
          out.push_back({Kind::innerCorner, x, z, static_cast<float>(angle)});
      // No slot goes on the outermost ring, so decks built from slots stay off it.
      const bool ring = x == 0 || z == 0 || x == kSize - 1 || z == kSize - 1;
      if (!ring && (full(x - 1, z) || full(x + 1, z) || full(x, z - 1) || full(x, z + 1))) {
        // A slot still counts as empty, so marking it during the scan does not change the tests of
        // later cells.
        m[static_cast<size_t>(z)][static_cast<size_t>(x)] = kSlot;
        out.push_back({Kind::slot, x, z, 0});
      }
    }
  return out;
}

// With tiles of 2, an offset of (5, -6) gives 2.5, rounded to x 2, and z 3.
std::pair<int, int> BaseGrid::CellOf(float dx, float dz, float tileSize) {
  // nearbyint rounds half to even in the default rounding mode.
  return {static_cast<int>(std::nearbyint(dx / tileSize)), -static_cast<int>(std::nearbyint(dz / tileSize))};
}

}  // namespace progression::base
