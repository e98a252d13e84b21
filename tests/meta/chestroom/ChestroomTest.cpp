/*
 * These tests drive the key counter of the chest room and then its prize helpers. Keys live in
 * preferences: a fight without a key lowers a spawn counter, a normal pickup restarts it, and
 * three keys make the room due. The prize tests follow the order of play: a look is chosen from
 * the save record, built into a shuffled list, taken from a slot and granted back to the record.
 * Random generators have fixed seeds, so each run repeats the same draws.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Random.h"
#include "meta/chestroom/ChestroomKeys.h"
#include "meta/chestroom/ChestroomPrizes.h"
#include "platform/prefs/MemoryPreferences.h"

namespace meta::chestroom {
namespace {

struct KeysFixture : ::testing::Test {
  platform::prefs::MemoryPreferences prefs;
  core::config::ChestroomConfig config;
  void SetUp() override { config.isEnabled = true; }  // first key at 2 games, then two keyless fights
};

// The loop calls UpdateSpawnCounter on a fight without a key and Collect on one with a key. Games
// 0 and 1 pass without a key, 2 has one, the pickup restarts the count, and 3 and 4 pass before
// the next at 5. Dropping either call would shift the sequence.
TEST_F(KeysFixture, KeysLieEveryThirdFightOnceCollected) {
  ChestroomKeys keys(prefs, config);
  std::vector<int> keyFights;
  for (int games = 0; games < 9; ++games) {
    if (!keys.IsKeyLevel(games)) {
      keys.UpdateSpawnCounter();
      continue;
    }
    keyFights.push_back(games);
    EXPECT_TRUE(keys.Collect(1, true));
  }
  EXPECT_EQ(keyFights, (std::vector<int>{2, 5, 8}));
  EXPECT_EQ(keys.Count(), 3);
  EXPECT_TRUE(keys.RoomDue());
}

TEST_F(KeysFixture, ALeftKeyStaysUntilTakenAndAFourthIsRefused) {
  // A stored counter of -5 is already overdue, so the refusal at game 1 comes from the minimum of
  // 2 games and not from the count.
  prefs.SetInt(ChestroomKeys::kMissingLevelsKey, -5);
  ChestroomKeys keys(prefs, config);
  EXPECT_FALSE(keys.IsKeyLevel(1));
  EXPECT_TRUE(keys.IsKeyLevel(2));
  keys.UpdateSpawnCounter();  // not taken
  EXPECT_TRUE(keys.IsKeyLevel(3));
  keys.SetCount(3);
  EXPECT_FALSE(keys.Collect(1, true));
  EXPECT_EQ(keys.Count(), 3);
  EXPECT_EQ(keys.SpawnCounter(), -6);  // the refused pickup does not restart the count
  keys.SetCount(0);
  EXPECT_TRUE(keys.Collect(3, false));  // the room's video: no restart either
  EXPECT_EQ(keys.SpawnCounter(), -6);
  EXPECT_TRUE(keys.Consume());
  EXPECT_EQ(keys.Count(), 2);
}

TEST(ChestroomPrizesTest, NineShuffledPrizesWithTheTopOne) {
  engine::base::Random rng(7);
  core::config::ChestroomConfig config;
  // The second argument is a look of type 1 with index 4, which takes one of the nine places.
  auto prizes = BuildPrizes(config, {false, 1, 4}, 120, rng);
  ASSERT_EQ(prizes.size(), 9u);
  EXPECT_EQ(std::count_if(prizes.begin(), prizes.end(), [](auto& p) { return p.isSkin; }), 1);
  EXPECT_EQ(std::count_if(prizes.begin(), prizes.end(), [](auto& p) { return p.currencyValue == 20; }), 4);
  // A default choice stands for coins, so the top prize is the 120 passed in and not a look.
  auto coins = BuildPrizes(config, {}, 120, rng);
  EXPECT_EQ(std::count_if(coins.begin(), coins.end(), [](auto& p) { return p.currencyValue == 120; }), 1);
}

TEST(ChestroomPrizesTest, TheSkinWaitsForTheVideo) {
  std::vector<ChestroomPrize> prizes{{true, 200}, {false, 20}, {false, 50}};
  // Without the video a picked skin changes places with a prize further back, so this call pays
  // coins. After the second pick it has been pushed to slot 2, the last one.
  EXPECT_FALSE(TakePrize(prizes, 0, false).isSkin);
  EXPECT_FALSE(TakePrize(prizes, 1, false).isSkin);
  EXPECT_TRUE(prizes[2].isSkin);
  EXPECT_TRUE(TakePrize(prizes, 2, false).isSkin);  // nothing behind it to swap with
  std::vector<ChestroomPrize> again{{true, 200}, {false, 20}};
  EXPECT_TRUE(TakePrize(again, 0, true).isSkin);
  EXPECT_FALSE(TakePrize(again, 5, true).isSkin);  // past the end: nothing
}

TEST(ChestroomPrizesTest, ChoosesOnlyFreeLooksAndGrantsThem) {
  core::save::SaveGame record;
  record.unlockedHats = {true, true, true};
  record.unlockedWheels = {true, true};
  record.unlockedBalls = {true, false};
  engine::base::Random rng(3);
  // Hats and wheels are all owned and only ball 1 is free, so the result does not depend on the
  // seed. Type 1 is the ball list.
  const SkinChoice choice = ChooseSkin(record, {3, 2, 2}, rng);
  ASSERT_FALSE(choice.isCoins);
  EXPECT_EQ(choice.typeIndex, 1);
  EXPECT_EQ(choice.skinIndex, 1);
  GrantSkin(record, choice);
  EXPECT_TRUE(record.unlockedBalls[1]);
  EXPECT_EQ(record.currBall, 1);
  record.unlockedBalls = {true, true};
  EXPECT_TRUE(ChooseSkin(record, {3, 2, 2}, rng).isCoins);
  // Index 5 grows a list of three to six entries. Indexes 3 and 4 stay locked and only 5 is
  // opened.
  GrantSkin(record, {false, 0, 5});  // beyond the list: filled with locked looks up to it
  EXPECT_EQ(record.unlockedHats, (std::vector<bool>{true, true, true, false, false, true}));
  EXPECT_EQ(record.currHat, 5);
}

}  // namespace
}  // namespace meta::chestroom
