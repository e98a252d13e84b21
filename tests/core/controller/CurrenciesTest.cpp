/*
 * Pins down the controller's money rules: what a change of balance sets off, when a withdrawal is
 * refused, how the win reward grows and where amounts are capped. Limits are checked both at the
 * setters and where a stored record is read, since either could bring in a number that overflows
 * later arithmetic. The last test covers rank, boss and chest rounds, which are derived from the
 * number of wins or the level. Configuration is replaced in mid-game, because the controller reads
 * it when asked.
 */
#include "core/config/RemoteConfigs.h"
#include "core/controller/ControllerFixture.h"
#include "core/save/Amounts.h"
#include "core/save/SaveText.h"

#include <climits>

namespace core::controller::testing {
namespace {

using QuestType = save::Quest::Types;
using Config = config::MonetizationConfig;

class CurrenciesTest : public ControllerFixture {};

TEST_F(CurrenciesTest, CoinSetterFeedsTheCoinQuestsByTheChangeAndAlwaysAnnouncesIt) {
  StartGame();
  struct Case {
    int from, to;
    std::vector<std::pair<QuestType, float>> quests;
  };
  // Going from 100 to 150 feeds 50 to the collecting quest, and from 150 to 120 feeds 30, as a
  // positive number, to the spending one. An unchanged balance feeds neither but still raises the
  // event.
  const Case cases[] = {{100, 150, {{QuestType::collectXcoins, 50}}},
                        {150, 120, {{QuestType::spendXcoins, 30}}},
                        {120, 120, {}}};
  for (const Case& c : cases) {
    gc->SetCoins(c.from);
    // Bringing the balance to the starting value goes through the same setter and may feed quests
    // itself, so its traces are dropped before the change under test.
    quests.updates.clear();
    int raised = 0;
    auto sub = gc->OnCoinsChanged.Subscribe([&] { ++raised; });
    gc->SetCoins(c.to);
    EXPECT_EQ(quests.updates, c.quests) << c.from << " to " << c.to;
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(gc->Coins(), c.to);
    EXPECT_EQ(shell.coinCaptions.back(), c.to);
  }
}

TEST_F(CurrenciesTest, AWithdrawalBeyondTheBalanceIsRefusedWithThePopupUnlessSilent) {
  StartGame();
  gc->SetCoins(40);
  // The second argument makes the refusal silent; the popup count shows the difference between the
  // two calls.
  EXPECT_FALSE(gc->WithdrawCoins(50, true));
  EXPECT_EQ(shell.moneyPopups, 0);
  EXPECT_FALSE(gc->WithdrawCoins(50));
  EXPECT_EQ(shell.moneyPopups, 1);
  EXPECT_EQ(gc->Coins(), 40);
  // Exactly the balance may be withdrawn; only more than that is refused.
  EXPECT_TRUE(gc->WithdrawCoins(40));
  EXPECT_EQ(gc->Coins(), 0);
  gc->GiveGems(3);
  EXPECT_FALSE(gc->WithdrawGems(4));
  EXPECT_EQ(gc->Gems(), 3);
}

TEST_F(CurrenciesTest, SpendAndCountGoByCurrencyCodeAndOnlyASkipitDecreaseCountsAsSpent) {
  StartGame();
  gc->SetCoins(100);
  gc->SetGems(10);
  gc->GiveHammers(5);
  gc->GiveSkipits(3);
  EXPECT_FALSE(gc->skipitWasSpent());
  EXPECT_EQ(saves->Load()->Skipits, 3);  // giving skip-its saves
  struct Case {
    int code, expectedAfter;
  };
  // Code 1 is coins, 2 skip-its, 3 hammers and 10 gems. The balances go from 100, 3, 5 and 10 to
  // 90, 2, 4 and 9.
  for (const Case c : {Case{1, 90}, Case{2, 2}, Case{3, 4}, Case{10, 9}}) {
    gc->Spend(c.code, c.code == 1 ? 10 : 1);
    EXPECT_EQ(gc->GetCurrencyAmount(c.code), c.expectedAfter) << "code " << c.code;
  }
  EXPECT_TRUE(gc->skipitWasSpent());
  // Code 5 belongs to no currency: it reads as 0 and spending it takes nothing, which the
  // unchanged total of 105 shows.
  gc->Spend(5, 1000);
  EXPECT_EQ(gc->GetCurrencyAmount(5), 0);
  EXPECT_EQ(gc->Coins() + gc->Skipits() + gc->Hammers() + gc->Gems(), 90 + 2 + 4 + 9);
}

TEST_F(CurrenciesTest, WinRewardGrowsEveryTenWinsUnlessFixedAndIsMultipliedOnARankUp) {
  StartGame();
  Configure<Config>([](Config& c) {
    c.basicReward = 20;
    c.deltaReward = 5;
  });
  Configure<config::RewardMultiplierConfig>([](auto& c) { c.bossRewardMultiplier = 2.5f; });
  // 37 wins hold three full tens, so the reward is 20 + 3 × 5 = 35. The argument gives the wins to
  // reckon with; without one the record's own count is used.
  EXPECT_EQ(gc->GetWinRewardAmount(37), 35);
  gc->data().gamesWin = 37;
  EXPECT_EQ(gc->GetWinRewardAmount(), 35);
  shell.rankUp = true;
  EXPECT_EQ(gc->GetWinRewardAmount(), 87);  // 35 × 2.5, truncated
  shell.rankUp = false;
  // The first two numbers are repeated because Configure begins from defaults. With fixedReward
  // the growth is left out, so 37 wins still pay 20.
  Configure<Config>([](Config& c) {
    c.basicReward = 20;
    c.deltaReward = 5;
    c.fixedReward = true;
  });
  EXPECT_EQ(gc->GetWinRewardAmount(), 20);
}

// A balance near the top of an int once wrapped to about -2,147,483,446 at the next gift, and the
// sanitized build aborted on the overflow.
TEST_F(CurrenciesTest, EveryCurrencyIsHeldAtTheTopAndNoneGoesBelowZero) {
  StartGame();
  using save::kMaxAmount;
  struct Case {
    const char* name;
    // Wrapping the calls gives four currencies with differently named methods one shape, so the
    // same sequence can run on each.
    std::function<void(int)> set, give;
    std::function<int()> get;
  };
  const Case cases[] = {
      {"coins", [&](int v) { gc->SetCoins(v); }, [&](int v) { gc->GiveCoins(v, true); },
       [&] { return gc->Coins(); }},
      {"gems", [&](int v) { gc->SetGems(v); }, [&](int v) { gc->GiveGems(v); }, [&] { return gc->Gems(); }},
      {"skip-its", [&](int v) { gc->SetSkipits(v); }, [&](int v) { gc->GiveSkipits(v); },
       [&] { return gc->Skipits(); }},
      {"hammers",
       [&](int v) {
         // Hammers have no plain setter here, so the balance is moved by the difference. With 5
         // held, a target of -1 becomes a spend of 6, which is refused and leaves 5, as the common
         // check expects.
         const int held = gc->Hammers();
         v >= held ? gc->GiveHammers(v - held) : gc->Spend(3, held - v);
       },
       [&](int v) { gc->GiveHammers(v); }, [&] { return gc->Hammers(); }},
  };
  for (const Case& c : cases) {
    c.set(INT_MAX - 200);
    EXPECT_EQ(c.get(), kMaxAmount) << c.name << ": a balance past the top is held there";
    c.give(INT_MAX);
    EXPECT_EQ(c.get(), kMaxAmount) << c.name;
    // From 5, a gift of -3 would give 2 and a balance of -1 would leave a debt; both must leave
    // the 5 alone.
    c.set(5);
    c.give(-3);
    c.set(-1);
    EXPECT_EQ(c.get(), 5) << c.name << ": a negative gift or balance is refused";
  }
  gc->SetCoins(INT_MAX);
  // Taking away -100 would add 100, so a negative withdrawal is refused as well, and Spend ignores
  // it.
  EXPECT_FALSE(gc->WithdrawCoins(-100));
  EXPECT_FALSE(gc->WithdrawGems(-100));
  gc->Spend(1, -100);
  EXPECT_EQ(gc->Coins(), kMaxAmount);
  gc->Spend(3, 6);  // more hammers than held: refused, not owed
  EXPECT_EQ(gc->Hammers(), 5);
  gc->Save();
  EXPECT_EQ(saves->Load()->Coins, kMaxAmount);
}

TEST_F(CurrenciesTest, ExtremeRewardNumbersGiveTheTopRatherThanWrapping) {
  StartGame();
  Configure<Config>([](Config& c) {
    c.basicReward = INT_MAX;
    c.deltaReward = INT_MAX;
  });
  Configure<config::RewardMultiplierConfig>([](auto& c) { c.bossRewardMultiplier = 1e30f; });
  // INT_MAX wins hold 214,748,364 tens; times a step of INT_MAX that is about 4.6e17, far beyond
  // an int. The sum has to be made in a wider type and capped before it is narrowed.
  gc->data().gamesWin = INT_MAX;
  EXPECT_EQ(gc->GetWinRewardAmount(), save::kMaxAmount);
  shell.rankUp = true;
  EXPECT_EQ(gc->GetWinRewardAmount(), save::kMaxAmount);
  // One below the top leaves room for a single coin, so the huge multiplier has to be capped in
  // the sum too.
  gc->SetCoins(save::kMaxAmount - 1);
  EXPECT_EQ(gc->SetExtraCoins(1e30f), save::kMaxAmount);
  EXPECT_EQ(gc->Coins(), save::kMaxAmount);
}

TEST(StoredAmountsTest, ARecordsOrAnImportsAmountsAreBoundedWhenRead) {
  const auto read = save::ReadStoredText(
      R"({"Coins": 2147483647, "Gems": -5, "Skipits": 2000000000, "Hammers": -2147483648,
          "playerLeagueScore": 1000000001, "coinsToGiveDelayed": 2147483647})");
  ASSERT_TRUE(read.record);
  EXPECT_EQ(read.record->Coins, save::kMaxAmount);
  EXPECT_EQ(read.record->Gems, 0);
  EXPECT_EQ(read.record->Skipits, save::kMaxAmount);
  EXPECT_EQ(read.record->Hammers, 0);
  EXPECT_EQ(read.record->playerLeagueScore, save::kMaxAmount);
  EXPECT_EQ(read.record->coinsToGiveDelayed, save::kMaxAmount);
  // All six amounts lie outside the range and each is noted as a repair: negative ones become 0,
  // the others the top.
  EXPECT_EQ(read.repairs.size(), 6u);
}

TEST_F(CurrenciesTest, RankBossAndChestRoundsFollowTheWinCount) {
  StartGame();
  struct Case {
    int wins, rank;
    bool boss;
  };
  // Rank is the wins divided by ten, plus one, and the boss comes at the last win count of each
  // ten: 19 gives rank 2 and a boss, 10 gives rank 2 and none.
  for (const Case c :
       {Case{0, 1, false}, Case{9, 1, true}, Case{10, 2, false}, Case{19, 2, true}, Case{29, 3, true}}) {
    gc->data().gamesWin = c.wins;
    EXPECT_EQ(gc->Rank(), c.rank) << c.wins;
    EXPECT_EQ(gc->IsBoss(), c.boss) << c.wins;
  }
  Configure<config::GeneralConfig>([](auto& c) { c.BossFight = true; });
  // IsBossLevel goes by level and not by wins, so here the multiples of ten are the boss rounds, 0
  // among them.
  EXPECT_TRUE(gc->IsBossLevel(0));
  EXPECT_TRUE(gc->IsBossLevel(20));
  EXPECT_FALSE(gc->IsBossLevel(21));
  Configure<config::CartCustomizerConfig>([](auto& c) {
    c.isEnabled = true;
    c.firstChestShowLevel = 3;
    c.levelsBetweenChests = 5;
  });
  // The first chest comes at level 3 and later ones at multiples of 5. They are not counted on
  // from the first, so 13 has none, and 0 lies before the first.
  for (auto [level, chest] : {std::pair{3, true}, {4, false}, {5, true}, {10, true}, {13, false}, {0, false}})
    EXPECT_EQ(gc->IsChestLevel(level), chest) << level;
}

}  // namespace
}  // namespace core::controller::testing
