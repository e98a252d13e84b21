#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/ui/render/RunSorter.h"

using engine::ui::Box;
using engine::ui::render::RunKey;
using engine::ui::render::RunSorter;

namespace {

struct Painted {
  RunKey key;
  Box box;
};

// The quads as drawn: run after run.
std::vector<uint32_t> Sorted(RunSorter& sorter, const std::vector<Painted>& quads) {
  sorter.Clear();
  for (const Painted& p : quads) sorter.Add(p.key, p.box);
  std::vector<uint32_t> out;
  for (size_t r = 0; r < sorter.RunCount(); ++r)
    for (uint32_t q : sorter.RunAt(r).quads) {
      EXPECT_EQ(sorter.RunAt(r).key, quads[q].key);
      out.push_back(q);
    }
  return out;
}

bool Overlap(const Box& a, const Box& b) { return !a.Intersect(b).Empty(); }

const RunKey kShape{1, 0}, kGlyph{3, 7}, kCoin{2, 9}, kCheck{2, 10};

TEST(RunSorter, TilesOfAGridDrawInOneCallPerKey) {
  // Each tile: its card, a caption on it, a coin on it; tiles side by side.
  std::vector<Painted> quads;
  for (int i = 0; i < 12; ++i) {
    const float x = 200.0f * i;
    quads.push_back({kShape, {{x, 0}, {x + 180, 180}}});
    quads.push_back({kGlyph, {{x + 10, 150}, {x + 30, 170}}});
    quads.push_back({kGlyph, {{x + 30, 150}, {x + 50, 170}}});
    quads.push_back({kCoin, {{x + 120, 150}, {x + 150, 170}}});
    quads.push_back({kCheck, {{x + 150, 0}, {x + 180, 30}}});
  }
  RunSorter sorter;
  const auto order = Sorted(sorter, quads);
  EXPECT_EQ(sorter.RunCount(), 4u);
  EXPECT_EQ(order.size(), quads.size());
}

TEST(RunSorter, OverlapKeepsThePaintedOrder) {
  RunSorter sorter;
  const Box card{{0, 0}, {100, 100}};
  // A card, a caption on it, a second card over the caption: three calls, in that order.
  EXPECT_EQ(Sorted(sorter, {{kShape, card}, {kGlyph, card}, {kShape, {{50, 50}, {150, 150}}}}),
            (std::vector<uint32_t>{0, 1, 2}));
  EXPECT_EQ(sorter.RunCount(), 3u);
  // Boxes that only touch share no pixel, so the third joins the first.
  EXPECT_EQ(Sorted(sorter, {{kShape, card}, {kGlyph, {{100, 0}, {200, 100}}}, {kShape, card}}),
            (std::vector<uint32_t>{0, 2, 1}));
  EXPECT_EQ(sorter.RunCount(), 2u);
}

// Random screens: every pair of overlapping quads is drawn in the order painted, each quad once.
TEST(RunSorter, RandomScreensKeepEveryOverlappingPairInOrder) {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> at(0, 1000), extent(1, 200);
  const RunKey keys[] = {kShape, kGlyph, kCoin, kCheck, {0, 0}};
  RunSorter sorter;  // reused, as from frame to frame
  for (int screen = 0; screen < 50; ++screen) {
    std::vector<Painted> quads;
    for (int i = 0; i < 300; ++i) {
      const glm::vec2 min{at(random), at(random)};
      quads.push_back({keys[random() % 5], {min, min + glm::vec2(extent(random), extent(random))}});
    }
    const auto order = Sorted(sorter, quads);
    ASSERT_EQ(order.size(), quads.size());
    std::vector<size_t> position(quads.size(), quads.size());
    for (size_t k = 0; k < order.size(); ++k) position[order[k]] = k;
    for (size_t i = 0; i < quads.size(); ++i) {
      ASSERT_LT(position[i], quads.size()) << "quad " << i << " not drawn";
      for (size_t j = i + 1; j < quads.size(); ++j) {
        if (!Overlap(quads[i].box, quads[j].box)) continue;
        ASSERT_LT(position[i], position[j]) << "screen " << screen << ": " << j << " drawn under " << i;
      }
    }
  }
}

}  // namespace
