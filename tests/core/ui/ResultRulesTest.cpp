/*
 * Checks the pure rules behind the result screens and buttons: rank steps, held rewards, lose
 * buttons, chest levels, fight buttons and ways to pay. No scene or engine is needed, since the
 * rules take plain values or a save record and return plain results. Most tests walk a table of
 * cases whose unnamed fields keep their defaults, so a row spells out only what matters to it.
 */
#include <gtest/gtest.h>

#include "core/save/SaveGame.h"
#include "core/ui/FightButtons.h"
#include "core/ui/RankWidget.h"
#include "core/ui/ResultRules.h"
#include "core/ui/SkipitButton.h"
#include "core/ui/TabButton.h"

using namespace core::ui;

namespace {

TEST(ResultRulesTest, RankUpAndTheProgressBarAroundAWinCount) {
  // A rank-up needs a win count above zero that is a whole multiple of the step; a step of zero
  // gives none.
  EXPECT_TRUE(IsRankUp(10, 10));
  EXPECT_FALSE(IsRankUp(11, 10));
  EXPECT_FALSE(IsRankUp(0, 10));
  EXPECT_FALSE(IsRankUp(10, 0));
  // 23 wins with a step of 10 lie between 20 and 30. The bar shows the newest win being added, so
  // it runs from 22 - 20 = 2 to 23 - 20 = 3.
  const RankProgress p = RankProgressOf(23, 10);
  EXPECT_EQ(p.left, 20);
  EXPECT_EQ(p.right, 30);
  EXPECT_EQ(p.max, 10);
  EXPECT_EQ(p.from, 2);
  EXPECT_EQ(p.to, 3);
  EXPECT_EQ(RankProgressOf(5, 0).max, 0);  // no division by zero
}

TEST(ResultRulesTest, HeldRewardsAddUpUntilClearedAndPickTheirAnimation) {
  core::save::SaveGame record;
  HoldReward(record, 50, 0);
  HoldReward(record, 70, 2);
  EXPECT_EQ(Held(record).coins, 120);
  EXPECT_EQ(Held(record).stars, 2);
  // 120 coins with 2 stars choose 3 while 10 coins with 1 star choose 2, so the size of the reward
  // counts as well as its kinds. Stars without coins choose 0.
  EXPECT_EQ(HeldAnimState(Held(record)), 3);
  EXPECT_EQ(HeldAnimState({10, 0}), 1);
  EXPECT_EQ(HeldAnimState({10, 1}), 2);
  EXPECT_EQ(HeldAnimState({0, 4}), 0);
  ClearHeld(record);
  EXPECT_FALSE(Held(record).Any());
  record.coinsToGiveDelayed = -30;  // a damaged record holds nothing
  EXPECT_FALSE(Held(record).Any());
}

TEST(ResultRulesTest, LoseButtonsAlwaysLeaveAWayOn) {
  struct Case {
    bool enabled;
    int price, coins;
    LoseButtons want;
  };
  // The rows are revenge switched off, a price of zero, coins that match the price exactly, and
  // coins one short of it. The last keeps the revenge button visible but dead.
  const std::vector<Case> cases{
      {false, 100, 0, {.centeredRestart = true}},
      {true, 0, 0, {.revenge = true, .revengeInteractable = true, .giveUp = true, .free = true}},
      {true, 100, 100, {.revenge = true, .revengeInteractable = true, .giveUp = true}},
      {true, 100, 99, {.revenge = true, .revengeInteractable = false, .giveUp = true}},
  };
  for (const auto& c : cases) {
    const LoseButtons got = LoseButtonsOf(c.enabled, c.price, c.coins);
    EXPECT_EQ(got.revenge, c.want.revenge) << c.price << "/" << c.coins;
    EXPECT_EQ(got.revengeInteractable, c.want.revengeInteractable) << c.price << "/" << c.coins;
    EXPECT_EQ(got.giveUp, c.want.giveUp) << c.price << "/" << c.coins;
    EXPECT_EQ(got.centeredRestart, c.want.centeredRestart);
    EXPECT_EQ(got.free, c.want.free);
    // The rule that matters most to the player: whatever the price and balance, at least one
    // button can be tapped.
    EXPECT_TRUE(got.centeredRestart || got.giveUp || got.revengeInteractable);
  }
}

TEST(ResultRulesTest, ChestLevelsWithAnySpacing) {
  EXPECT_TRUE(IsChestLevel(5, true, 5, 0));
  EXPECT_FALSE(IsChestLevel(10, true, 5, 0));
  // Later chests are not counted on from the first one: 5 + 2 * 4 would make 13 a chest level, but
  // 12 is one and 13 is not.
  EXPECT_TRUE(IsChestLevel(12, true, 5, 4));
  EXPECT_FALSE(IsChestLevel(13, true, 5, 4));
  // A spacing below zero adds no later chests, as a spacing of zero adds none above.
  EXPECT_FALSE(IsChestLevel(12, true, 5, -4));
  EXPECT_FALSE(IsChestLevel(5, false, 5, 4));
  // 4 is a multiple of the spacing but lies below the first chest level, so it does not count.
  EXPECT_FALSE(IsChestLevel(4, true, 5, 4));
}

TEST(FightButtonsTest, OneFightButtonPerOfferAndErasingTakesThemAll) {
  struct Case {
    FightOffer offer;
    bool noRV, hasRV, intrusive, inv;
  };
  // A weapon boost gets its own button only when a video or skipit can pay for it, otherwise the
  // plain one shows. The last row meets the boost's conditions too, but the inventory wins.
  const std::vector<Case> cases{
      {{}, true, false, false, false},
      {{.weaponBoostEnabled = true}, true, false, false, false},  // no video, no skipit
      {{.weaponBoostEnabled = true, .videoOrSkipit = true}, false, true, false, false},
      {{.weaponBoostEnabled = true, .videoOrSkipit = true, .intrusive = true}, false, false, true, false},
      {{.inventoryShown = true, .weaponBoostEnabled = true, .videoOrSkipit = true},
       false,
       false,
       false,
       true},
  };
  for (const auto& c : cases) {
    const auto shown = FightButtonsShown::Allowed(c.offer);
    EXPECT_EQ(shown.noRV, c.noRV);
    EXPECT_EQ(shown.hasRV, c.hasRV);
    EXPECT_EQ(shown.rvIntrusive, c.intrusive);
    EXPECT_EQ(shown.inv, c.inv);
    EXPECT_EQ(shown.invPanel, c.inv);
    // The upgrade panel runs opposite to the fight buttons: hidden once a fight is allowed, back
    // after erasing.
    EXPECT_FALSE(shown.upgradePanel);
  }
  const auto erased = FightButtonsShown::Erased();
  EXPECT_FALSE(erased.AnyFight());
  EXPECT_FALSE(erased.invPanel);
  EXPECT_TRUE(erased.upgradePanel);
}

TEST(SkipitModeTest, PaysWithCurrencyThenSkipitThenVideo) {
  const SkipitButtonDef coins{.tryIngameCurrency = true, .ingameCurrencyCost = 100};
  struct Case {
    SkipitButtonDef def;
    SkipitWallet wallet;
    bool used;
    PayWith pay;
    bool enabled;
  };
  // The first rows step down the order of payment: 100 coins cover the cost, 99 fall through to a
  // skipit, and with in-app items off the skipit is passed over for the video. The last row allows
  // currency only, so its 3 skipits do not help.
  const std::vector<Case> cases{
      {coins, {.currency = 100}, false, PayWith::currency, true},
      {coins, {.currency = 99, .skipits = 1}, false, PayWith::skipit, true},
      {coins,
       {.currency = 99, .skipits = 1, .inappsEnabled = false, .videoAvailable = true},
       false,
       PayWith::video,
       true},
      {coins, {.currency = 99}, false, PayWith::none, false},
      {coins, {.currency = 99, .videoAvailable = true}, false, PayWith::video, true},
      {coins, {.currency = 100}, true, PayWith::currency, false},  // a used one-shot stays down
      {{.oneShot = false}, {.videoAvailable = true}, true, PayWith::video, true},
      {{.onlyIngameCurrency = true, .ingameCurrencyCost = 5},
       {.currency = 4, .skipits = 3},
       false,
       PayWith::none,
       false},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const SkipitMode m = ModeOf(cases[i].def, cases[i].wallet, cases[i].used);
    // The row index goes into the message because the rows carry no names.
    EXPECT_EQ(m.pay, cases[i].pay) << i;
    EXPECT_EQ(m.enabled, cases[i].enabled) << i;
  }
}

TEST(RankBadgeTest, SpriteByWinsCappedAndOpponentNeverBelowZero) {
  // 37 / 10 gives sprite 3, while 500 / 10 = 50 is capped at 7, the last of eight. A step of zero
  // or an empty sprite list gives 0.
  EXPECT_EQ(RankSpriteIndex(37, 10, 8), 3);
  EXPECT_EQ(RankSpriteIndex(500, 10, 8), 7);
  EXPECT_EQ(RankSpriteIndex(37, 0, 8), 0);
  EXPECT_EQ(RankSpriteIndex(37, 10, 0), 0);
  // 2 - 5 would be -3, so the result is held at 0.
  EXPECT_EQ(EnemyRankWins(2, -5), 0);
  EXPECT_EQ(EnemyRankWins(2, 10), 12);
  EXPECT_EQ(TabButton::LockCaption(10), "Level 10");
  EXPECT_EQ(TabButton::LockCaption(0), "");
}

}  // namespace
