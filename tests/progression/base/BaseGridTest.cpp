/*
 * Checks the base's grid of integer codes: the starting layout, which code may replace which, how
 * positions round to cells, and which building and look a code stands for. Grids are indexed row
 * first, as [z][x]. Decorate changes the grid it is given, turning empty cells beside built ones
 * into slots, and returns the pieces to place.
 */
#include "progression/base/BaseGrid.h"

#include <gtest/gtest.h>

#include "progression/base/BuildingsDatabase.h"

namespace progression::base {
namespace {

int Count(const BaseGrid::Matrix& m, bool (*test)(int)) {
  int n = 0;
  for (const auto& row : m)
    for (int code : row) n += test(code);
  return n;
}

TEST(BaseGrid, TheStartingBaseAndItsSlots) {
  BaseGrid::Matrix m = BaseGrid::Initial();
  EXPECT_EQ(Count(m, BaseGrid::IsDeck), 11);
  EXPECT_EQ(Count(m, BaseGrid::IsRoom), 6);
  const auto pieces = BaseGrid::Decorate(m);
  // The border is left out because the neighbours read below would lie outside the grid.
  for (int z = 1; z < BaseGrid::kSize - 1; ++z)
    for (int x = 1; x < BaseGrid::kSize - 1; ++x) {
      const int code = m[static_cast<size_t>(z)][static_cast<size_t>(x)];
      if (!BaseGrid::IsEmpty(code)) continue;
      // Testing the largest neighbour is enough, as built codes are higher than empty ones.
      const bool touches = !BaseGrid::IsEmpty(std::max({m[z - 1][x], m[z + 1][x], m[z][x - 1], m[z][x + 1]}));
      EXPECT_EQ(BaseGrid::IsSlot(code), touches) << x << "," << z;
    }
  int slots = 0;
  for (const auto& p : pieces) slots += p.kind == BaseGrid::Piece::Kind::slot;
  EXPECT_EQ(slots, Count(m, BaseGrid::IsSlot));
}

TEST(BaseGrid, WhatMayBeBuiltWhere) {
  struct Case {
    int cell, val;
    bool ok;
  };
  // A deck look such as 2 goes only on a slot, -1, and a room such as 4 only on the plain deck, 1.
  // Cell 5 already holds a room and refuses another.
  for (const Case c : {Case{-1, 2, true},
                       {0, 2, false},
                       {1, 2, false},
                       {1, 4, true},
                       {0, 4, false},
                       {5, 4, false},
                       {-1, 4, false},
                       {-1, 0, false},
                       {1, 1, false}})
    EXPECT_EQ(BaseGrid::CanBuild(c.cell, c.val), c.ok) << c.cell << " <- " << c.val;
  // A deck choice is kept as it is. For a room the choice gives the look and the second argument
  // the building: 6 is a third look, building 2 starts at code 7, so the result is 9.
  EXPECT_EQ(BaseGrid::TileToBuild(2, 5, 3), 2);
  EXPECT_EQ(BaseGrid::TileToBuild(4, 1, 3), 4);
  EXPECT_EQ(BaseGrid::TileToBuild(6, 2, 3), 9);
}

TEST(BaseGrid, HalfWayTapsGoToTheEvenCell) {
  EXPECT_EQ(BaseGrid::CellOf(5, 0, 2).first, 2);  // 2.5
  EXPECT_EQ(BaseGrid::CellOf(7, 0, 2).first, 4);  // 3.5
  EXPECT_EQ(BaseGrid::CellOf(0, -6.2f, 2).second, 3);
}

TEST(BuildingsDatabase, CodesToBuildingsAndLooks) {
  BuildingsDatabase db;
  db.buildings = {{"Deck", 0, {{}, {}, {}}}, {"Cabin", 10, {{}, {}, {}}}, {"Shed", 20, {{}, {}}}};
  EXPECT_EQ(db.Find(2).building, 0);
  EXPECT_EQ(db.Find(2).look, 1);
  EXPECT_EQ(db.Find(6).building, 1);
  EXPECT_EQ(db.Find(6).look, 2);
  EXPECT_EQ(db.Find(9).look, 1);        // a look past the building's last falls back to it
  EXPECT_EQ(db.Find(10).building, -1);  // no such building: the cell is left unbuilt
  EXPECT_EQ(db.Find(0).building, 0);    // index -1 asks building 0's look -1: its last look
  EXPECT_EQ(db.Find(0).look, 2);
}

}  // namespace
}  // namespace progression::base
