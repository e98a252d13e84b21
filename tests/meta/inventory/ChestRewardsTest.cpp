/*
 * These tests check what a chest hands out for a catalogue, a requested count and the facts of the
 * player's progress. The win that equals the first chest level gives a fixed sequence; other
 * chests draw by weight among the parts unlocked so far, and the tenth win puts the newest of
 * those in front. Small catalogues with ids p0, p1 and so on make an id equal to its index.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "meta/inventory/ChestRewards.h"

using namespace meta::inventory;

namespace {

CartPartCatalog Catalog(std::vector<float> rarities) {
  std::vector<CartPart> parts;
  for (size_t i = 0; i < rarities.size(); ++i)
    parts.push_back({.id = "p" + std::to_string(i), .rarity = rarities[i]});
  return CartPartCatalog(std::move(parts));
}

// Copies the ids out of the pointers, so the result stays valid after the catalogue is gone.
std::vector<std::string> Ids(const std::vector<const CartPart*>& parts) {
  std::vector<std::string> ids;
  for (auto* p : parts) ids.push_back(p->id);
  return ids;
}

TEST(ChestRewardsTest, FirstChestIsTheFixedSequenceWhateverTheRarities) {
  const auto catalog = Catalog({9, 1, 5, 1, 1});
  engine::base::Random random(3);
  // Wins equal to firstChestLevel select the fixed sequence.
  const ChestFacts first{.gamesWin = 5, .rank = 1, .firstChestLevel = 5};
  EXPECT_EQ(Ids(ChestRewards::Generate(catalog, 3, first, random)),
            (std::vector<std::string>{"p2", "p1", "p0"}));
  // At most ten; a catalogue shorter than an index leaves that entry out.
  EXPECT_EQ(ChestRewards::Generate(catalog, 14, first, random).size(), 10u);
  // The catalogue here is a temporary that the returned pointers refer to. It lives until the end
  // of the full expression, so Ids has to read them within it.
  EXPECT_EQ(Ids(ChestRewards::Generate(Catalog({1, 1}), 3, first, random)),
            (std::vector<std::string>{"p1", "p0"}));
}

TEST(ChestRewardsTest, MaxIndexByRankFirstLevelAndCatalogueSize) {
  struct Case {
    int size, rank, first, expected;
  };
  // With a first chest at level 5 the index is rank plus one: rank 1 gives 2 and rank 3 gives 4.
  // Two parts cap it at 1, and a later first chest lowers it, to 1 at level 10 and 0 at level 25.
  for (const Case& c :
       std::vector<Case>{{27, 1, 5, 2}, {27, 3, 5, 4}, {2, 1, 5, 1}, {27, 1, 10, 1}, {27, 1, 25, 0}}) {
    const ChestFacts facts{.gamesWin = 7, .rank = c.rank, .firstChestLevel = c.first};
    EXPECT_EQ(ChestRewards::MaxAvailIndex(c.size, facts), c.expected)
        << c.size << " parts, rank " << c.rank << ", first " << c.first;
  }
}

TEST(ChestRewardsTest, TenthWinLeadsWithTheNewestPartAndDrawsOnlyUnlockedOnes) {
  const auto catalog = Catalog({1, 1, 1, 1, 1, 1, 1});
  const ChestFacts tenth{.gamesWin = 10, .rank = 2, .firstChestLevel = 5};
  EXPECT_TRUE(ChestRewards::ShowNew(tenth));
  EXPECT_FALSE(ChestRewards::ShowNew({.gamesWin = 11, .rank = 2, .firstChestLevel = 5}));
  engine::base::Random random(11);
  for (int round = 0; round < 50; ++round) {
    const auto reward = ChestRewards::Generate(catalog, 3, tenth, random);
    ASSERT_EQ(reward.size(), 3u);
    EXPECT_EQ(reward.front()->id, "p3");  // rank 2: parts 0 to 3
    for (auto* p : reward) EXPECT_LE(catalog.IndexOf(p->id), 3);
  }
}

TEST(ChestRewardsTest, DrawsFollowTheInverseRarity) {
  const auto catalog = Catalog({1, 3, 1});  // weights 1, 1/3, 1
  const ChestFacts facts{.gamesWin = 7, .rank = 1, .firstChestLevel = 5};
  engine::base::Random random(5);
  std::map<std::string, int> seen;
  // The weights add up to 7/3, so 7000 draws should give about 3000, 1000 and 3000. Rank 1 unlocks
  // indexes 0 to 2, which is the whole catalogue, and the limit of ten does not apply outside the
  // first chest.
  for (auto* p : ChestRewards::Generate(catalog, 7000, facts, random)) ++seen[p->id];
  EXPECT_NEAR(seen["p0"] / 3000.0, 1, 0.08);
  EXPECT_NEAR(seen["p1"] / 1000.0, 1, 0.12);
  EXPECT_NEAR(seen["p2"] / 3000.0, 1, 0.08);
}

}  // namespace
