/*
 * Checks upgrade prices, values and the effects that follow a purchase. PriceGrid turns a track
 * and level into a price; UpgradeManager works directly on the caller's list of levels, prices the
 * next step from it and raises an event for each raised track. The returned steps then feed the
 * functions that give quest progress and timed cues. Tracks run in the order offline earnings,
 * ink, armour, attack.
 */
#include <gtest/gtest.h>

#include "meta/upgrades/UpgradeEffects.h"
#include "meta/upgrades/UpgradeManager.h"

using namespace meta::upgrades;

namespace {

struct PriceCase {
  PriceGridDef def;
  int track, level, price;
};

// Track 0 costs 40 × level, tracks 2 and 3 cost base + delta × (level - 1), so 100 + 3 × 100 = 400
// at level 4. Ink reads a list and stays on its last entry past the end. Levels below 1 price as
// level 1, and an unknown track costs 0.
TEST(PriceGridTest, PricesByTrackAndLevelIncludingBadInput) {
  const PriceGridDef standard;
  const PriceGridDef flat{.priceBase = 70, .priceDelta = 0};
  const PriceGridDef emptyInk{.inkPrices = {}};
  const PriceGridDef oneInk{.inkPrices = {5}};
  const std::vector<PriceCase> cases{
      {standard, 0, 1, 40},
      {standard, 0, 3, 120},
      {standard, 1, 1, 20},
      {standard, 1, 12, 1000000},
      {standard, 1, 13, 1000000},
      {standard, 2, 1, 100},
      {standard, 3, 4, 400},
      {standard, 2, 0, 100},
      {standard, 2, -7, 100},
      // past the grid: the grid's last level
      {standard, 2, PriceGrid::kLevels + 500, 100 * PriceGrid::kLevels},
      {standard, 9, 1, 0},
      {flat, 3, 9000, 70},
      {emptyInk, 1, 2, 250},
      {oneInk, 1, 400, 5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PriceGrid(c.def).Price(c.track, c.level), c.price)
        << "track " << c.track << " level " << c.level;
}

TEST(UpgradeManagerTest, NewPlayerValuesAndPrices) {
  std::vector<int> levels{1, 1, 1, 1};
  UpgradeManager upgrades(levels);
  EXPECT_EQ(upgrades.GetPrice(0), 40);
  EXPECT_EQ(upgrades.GetPrice(1), 20);
  EXPECT_EQ(upgrades.CheapestPrice(), 20);
  EXPECT_EQ(upgrades.HighestPrice(), 100);
  EXPECT_EQ(upgrades.LvlToValue(1, false), 20);
  // Percentages measure growth since level 1, so a new player has 0 on every track.
  for (int t = 0; t < 4; ++t) EXPECT_EQ(upgrades.LvlToValue(t, true), 0);
}

TEST(UpgradeManagerTest, AStartWithNoInkKeepsTheDefaultSoTheCartCanBeDrawn) {
  for (int start : {0, -5}) {
    std::vector<int> levels{1, 2, 1, 1};
    // The step is 0, so level 2 adds nothing and the value is the start alone: 20 in place of 0 or
    // -5. A small positive start, such as the 1 below, is kept.
    UpgradeManager upgrades(levels, {.inkStart = start, .inkStep = 0});
    EXPECT_EQ(upgrades.LvlToValue(UpgradeManager::ink, false), 20) << start;
  }
  std::vector<int> levels{1, 1, 1, 1};
  EXPECT_EQ(UpgradeManager(levels, {.inkStart = 1}).LvlToValue(UpgradeManager::ink, false), 1);
}

TEST(UpgradeManagerTest, CheapestIgnoresOfflineEarningsAndValuesFollowLevels) {
  std::vector<int> levels{1, 6, 3, 1};
  // The prices here are 40, 900, 300 and 100. The single ink price serves level 6 too, being the
  // last in its list.
  UpgradeManager upgrades(levels, {.grid = {.inkPrices = {900}}});
  EXPECT_EQ(upgrades.CheapestPrice(), 100);      // attack, though offline costs 40
  EXPECT_EQ(upgrades.LvlToValue(1, false), 30);  // 20 + 2 × 5
  EXPECT_EQ(upgrades.LvlToValue(1, true), 50);   // 10 / 20
  EXPECT_EQ(upgrades.LvlToValue(2, true), 200);  // 1 × 2 / 1
  EXPECT_EQ(upgrades.AffordableCount(299), 1);   // attack at 100
  // An exact sum is enough here, and offline earnings at 40 are left out of the count as well.
  EXPECT_EQ(upgrades.AffordableCount(300), 2);   // and armour at 300; ink at 900 not
}

TEST(UpgradeManagerTest, UpgradesWriteTheRecordsListAndRaiseSteps) {
  std::vector<int> levels{1, 1};  // a short stored list is padded
  UpgradeManager upgrades(levels);
  std::vector<UpgradeStep> seen;
  auto sub = upgrades.OnUpgraded.Subscribe([&](const UpgradeStep& s) { seen.push_back(s); });
  const UpgradeStep one = upgrades.Upgrade(1);
  EXPECT_EQ(one.oldPercent, 0);
  EXPECT_EQ(one.newPercent, 10);
  upgrades.UpgradeXLevels(10);
  // Padding gives {1, 1, 1, 1} and the single step {1, 2, 1, 1}; the offer then adds 10 to every
  // track but offline earnings.
  EXPECT_EQ(levels, (std::vector<int>{1, 12, 11, 11}));
  // One step from Upgrade and three from the offer, in track order, so the last is track 3.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[3].track, 3);
  EXPECT_EQ(seen[3].newLevel, 11);
  EXPECT_EQ(upgrades.Upgrade(7).newLevel, 1);  // an unknown track changes nothing
  EXPECT_EQ(seen.size(), 4u);
}

TEST(UpgradeManagerTest, ExpectedUpgradesSolveThePriceSeriesAndSurviveAFlatOne) {
  std::vector<int> levels{1, 1, 1, 1};
  auto fifty = [](int) { return 50; };
  EXPECT_FLOAT_EQ(UpgradeManager(levels).GetExpectedUpgrades(6, fifty), 2);  // 100 + 200 = 300
  // Six wins at 50 make 300 coins. With no delta the series has no squared term to solve, so it is
  // a plain division: 300 / 100 = 3.
  EXPECT_FLOAT_EQ(UpgradeManager(levels, {.grid = {.priceDelta = 0}}).GetExpectedUpgrades(6, fifty), 3);
  EXPECT_FLOAT_EQ(
      UpgradeManager(levels, {.grid = {.priceBase = 0, .priceDelta = 0}}).GetExpectedUpgrades(6, fifty), 0);
  // Wins are numbered from 0: 0 + 10 + 20 + 30 = 60.
  EXPECT_FLOAT_EQ(UpgradeManager::GetTotalCoinsFromWins(4, [](int w) { return w * 10; }), 60);
}

TEST(UpgradeManagerTest, OfflineLevelsMapToGarageLevelsAndBands) {
  // Each band includes its low end and excludes its high end: level 10 is still in 7 to 11, while
  // 11 opens 11 to 16.
  const std::vector<std::array<int, 4>> cases{{1, 1, 1, 2},    {2, 2, 2, 4},   {4, 3, 4, 7},
                                              {7, 4, 7, 11},   {10, 4, 7, 11}, {11, 5, 11, 16},
                                              {15, 5, 11, 16}, {16, 6, 16, 21}};
  for (const auto& [level, garage, low, high] : cases) {
    std::vector<int> levels{level, 1, 1, 1};
    UpgradeManager upgrades(levels);
    EXPECT_EQ(upgrades.OfflineToGarageLevel(), garage) << level;
    EXPECT_EQ(upgrades.OfflineToSliderMinMax(), (std::array<int, 2>{low, high})) << level;
  }
}

TEST(UpgradeButtonLookTest, CoinsThenRewardThenInactive) {
  EXPECT_EQ(LookOf(100, 100, false).priceCaption, true);
  // Coins equal to the price are enough, and then the rewarded look is not used even though a
  // reward is available.
  EXPECT_FALSE(LookOf(100, 100, true).rewardedBG);
  const auto rewarded = LookOf(99, 100, true);
  EXPECT_TRUE(rewarded.rewardedBG);
  EXPECT_FALSE(rewarded.priceCaption);
  EXPECT_FALSE(rewarded.inactiveBG);
  const auto poor = LookOf(99, 100, false);
  EXPECT_TRUE(poor.inactiveBG);
  EXPECT_TRUE(poor.priceCaption);
}

}  // namespace

namespace {

using Kind = core::save::Quest::Types;

TEST(UpgradeEffectsTest, QuestProgressOfOneLevelAndOfTheOffer) {
  EXPECT_EQ(QuestsOfUpgrade(0), (std::vector<QuestProgress>{{Kind::upgXtimes, 1}}));
  EXPECT_EQ(QuestsOfUpgrade(2), (std::vector<QuestProgress>{{Kind::upgXtimes, 1}, {Kind::upg2Xtimes, 1}}));
  EXPECT_EQ(
      QuestsOfOffer(10),
      (std::vector<QuestProgress>{
          {Kind::upgXtimes, 30}, {Kind::upg1Xtimes, 10}, {Kind::upg2Xtimes, 10}, {Kind::upg3Xtimes, 10}}));
  EXPECT_TRUE(QuestsOfOffer(0).empty());
}

TEST(UpgradeEffectsTest, TheOffersCountUpsFollowEachOtherByAQuarterSecond) {
  std::vector<int> levels{1, 1, 1, 1};
  UpgradeManager upgrades(levels);
  const auto cues = CuesOfOffer(upgrades.UpgradeXLevels(10));
  // Three cues for each of three tracks, in the order particles, value, level; so 2 is ink's level
  // and 7 is attack's value.
  ASSERT_EQ(cues.size(), 9u);
  using What = UpgradeCue::What;
  const UpgradeCue& firstLevel = cues[2];
  EXPECT_EQ(firstLevel.what, What::level);
  EXPECT_FLOAT_EQ(firstLevel.at, 4.25f);
  EXPECT_EQ(firstLevel.from, 1);
  EXPECT_EQ(firstLevel.to, 11);
  EXPECT_FLOAT_EQ(cues[0].at, 0.75f);  // ink's particles
  EXPECT_FLOAT_EQ(cues[7].at, 3.75f);  // attack's value
  // Attack gains 100 percent a level, so level 11 stands at 10 × 100.
  EXPECT_EQ(cues[7].to, 1000);
  // One level counts its value from 5 below, never below 0.
  const auto one = CuesOfUpgrade({.track = 1, .oldPercent = 3, .newPercent = 13});
  // 3 - 5 would be -2, so the count starts at the floor.
  EXPECT_EQ(one[1].from, 0);
  EXPECT_FLOAT_EQ(one[1].at, 1);
}

}  // namespace
