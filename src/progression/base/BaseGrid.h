#pragma once
#include <vector>

namespace progression::base {

// The base's 32 by 32 cells, indexed [z][x]: 0 (or below -1) empty, -1 a build slot, 1 to 3 a deck in one
// of its looks, 4 and above a room on a deck. Knows no scene.
class BaseGrid {
 public:
  static constexpr int kSize = 32;
  static constexpr int kSlot = -1;
  using Matrix = std::vector<std::vector<int>>;

  static Matrix Initial();

  static bool IsEmpty(int code) { return code < 1; }
  static bool IsSlot(int code) { return code == kSlot; }
  static bool IsDeck(int code) { return code >= 1 && code <= 3; }
  static bool IsRoom(int code) { return code > 3; }

  // What to build for an entry of the inventory: a deck code stays, else a look of the current building.
  static int TileToBuild(int val, int currBuildingIndex, int skinsAmount);
  // Whether `val` may be built on a cell holding `cell`.
  static bool CanBuild(int cell, int val);

  // One border or slot piece of the decoration: at a cell, turned about the vertical axis in degrees.
  struct Piece {
    enum class Kind { side, corner, innerCorner, slot } kind;
    int x = 0, z = 0;
    float angle = 0;
  };
  // The borders round the base, and the build slots next to it (their cells become -1).
  static std::vector<Piece> Decorate(Matrix& m);

  // A tap's cell from its offset to cell (0, 0) in world units: x along +x, z along -x; half-way rounds to
  // the even cell.
  static std::pair<int, int> CellOf(float dx, float dz, float tileSize);
};

}  // namespace progression::base
