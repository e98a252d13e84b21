/*
 * Plays whole rounds through the controller, from the start of a fight to its result, a revenge or
 * the next level, and checks the record, the hooks and the analytics log afterwards. Much of it is
 * about things happening once: one result for each fight, one charge, one ad opportunity at each
 * point. Scene loads and ads need time, so frames are run between steps. Tests that loop over
 * cases share one store and one log, and reset what their counts depend on.
 */
#include <algorithm>

#include "core/config/RemoteConfigs.h"
#include "core/controller/ControllerFixture.h"

namespace core::controller::testing {
namespace {

using QuestType = save::Quest::Types;

class RoundFlowTest : public ControllerFixture {
 protected:
  void Fight() {
    gc->StartFight();
    // 6 s of frames, enough for the test ad to count down and close. The assertion leaves just
    // this helper, so a failed start does not stop the calling test.
    Frames(60, 0.1f);  // any ad before the fight ends
    ASSERT_EQ(gc->State(), States::play);
  }
  size_t Count(const std::string& event) const {
    auto events = Events();
    return static_cast<size_t>(std::count(events.begin(), events.end(), event));
  }
  static void AdPoints(int showInterAfterDraw) {
    Configure<config::VESKConfig>([&](auto& c) { c.ShowInterAfterDraw = showInterAfterDraw; });
  }
};

TEST_F(RoundFlowTest, TheFirstResultOfAFightStandsWhateverComesNext) {
  for (bool winFirst : {true, false}) {
    StartGame();
    Fight();
    // A copy, since data() refers to the live record. The checks compare against it because the
    // second pass goes on from the record the first one saved.
    const save::SaveGame before = gc->data();
    int wins = 0, losses = 0;
    auto w = gc->OnWin.Subscribe([&] { ++wins; });
    auto l = gc->OnLose.Subscribe([&] { ++losses; });
    for (int i = 0; i < 2; ++i) {  // a second Win, then the other result (a rocket death checks no state)
      if (winFirst)
        gc->Win();
      else
        gc->Lose();
    }
    if (winFirst)
      gc->Lose();
    else
      gc->Win();
    EXPECT_EQ(gc->State(), winFirst ? States::win : States::gameover);
    EXPECT_EQ(wins, winFirst ? 1 : 0);
    EXPECT_EQ(losses, winFirst ? 0 : 1);
    EXPECT_EQ(gc->data().gamesWin, before.gamesWin + (winFirst ? 1 : 0));
    EXPECT_EQ(gc->data().gamesPlayed, before.gamesPlayed + 1);
    EXPECT_EQ(gc->data().lastFights.size(), before.lastFights.size() + 1);
    const auto ends = EventLines("game_finished");
    ASSERT_EQ(ends.size(), 1u);  // one result reported, the first
    EXPECT_NE(ends[0].find(winFirst ? R"("levelComplete":true)" : R"("levelComplete":false)"),
              std::string::npos)
        << ends[0];
    EXPECT_EQ(Count("game_finish_incremental"), 1u);
    EXPECT_EQ(Count("game_started"), 1u);
    // The counts are taken from the whole log, so the first pass's events would otherwise be
    // counted again.
    std::filesystem::remove(folder / platform::sdk::AnalyticsLog::kFileName);
  }
}

struct FakeTimer : TimerHooks {
  int limits = 0, stalemateLimits = 0, wallStops = 0, finishes = 0;
  // The controller may call this with armed false when there is no limit; adding the bool counts
  // only the armed calls.
  void Begin(bool armed, bool /*isBoss*/) override { limits += armed; }
  void BeginStalemateLimit() override { ++stalemateLimits; }
  void StopWalls() override { ++wallStops; }
  void FinishAndHide() override { ++finishes; }
};

TEST_F(RoundFlowTest, AFightWithoutATimeLimitIsEndedByTheStalemateLimitWhoseWallsStopAtTheResult) {
  struct Case {
    bool timeLimit, sequence;
    int limits, stalemateLimits;
  };
  // With a time limit only that is armed; without one the stalemate limit takes its place; a
  // battle sequence without a limit gets neither.
  for (Case c : {Case{true, false, 1, 0}, Case{false, false, 0, 1}, Case{false, true, 0, 0}}) {
    Configure<config::GeneralConfig>([&](auto& g) { g.BattleTimer = c.timeLimit; });
    level.battle = c.sequence;
    StartGame();
    FakeTimer timer;
    gc->hooks.timer.Bind(&timer);
    Fight();
    gc->Lose();
    const std::string label =
        std::string(c.timeLimit ? "time limit" : "none") + (c.sequence ? ", sequence" : "");
    EXPECT_EQ(timer.limits, c.limits) << label;
    EXPECT_EQ(timer.stalemateLimits, c.stalemateLimits) << label;
    // Stopping the walls and hiding the timer are expected only if one of the two limits was
    // armed.
    const int armed = c.timeLimit || c.stalemateLimits ? 1 : 0;
    EXPECT_EQ(timer.wallStops, armed) << label;
    EXPECT_EQ(timer.finishes, armed) << label;
    // The timer is local to this pass, so the controller must let go of it before it is destroyed.
    gc->hooks.timer.Bind(nullptr);
  }
}

TEST_F(RoundFlowTest, AWinCountsTheStreakAndFeedsTheWinQuests) {
  level.fight.enemyIsBoss = true;
  level.fight.playerTookDamage = true;
  level.fight.playerPieces = 5;  // above the quest's target of 0
  StartGame();
  Fight();
  // Drops whatever the start of the fight reported, so the list below holds the win alone.
  quests.updates.clear();
  gc->Win();
  EXPECT_EQ(gc->data().winStreak, 1);
  // Order matters in this comparison. The -1 is the fake's mark for a reset: the player took
  // damage, so the run of wins without damage starts again.
  EXPECT_EQ(quests.updates,
            (std::vector<std::pair<QuestType, float>>{{QuestType::winXTimes, 1},
                                                      {QuestType::winXTimesInARow, 1},
                                                      {QuestType::defeatXbosses, 1},
                                                      {QuestType::winNoDamageXtimesInARow, -1},
                                                      {QuestType::winLessXballs, 1}}));
  EXPECT_EQ(gc->data().lastEnemies.back(), "EnemyCart_3");
  EXPECT_EQ(gc->data().lastPlayers.back(), "Player");
}

TEST_F(RoundFlowTest, APaidRevengeRestoresTheStreakAndADeclinedOneDoesNot) {
  Configure<config::RevancheConfig>([](auto& c) {
    c.isEnabled = true;
    c.freeRevanches = 0;
    c.revanchePriceMultiplier = 1.5f;
  });
  Configure<config::MonetizationConfig>([](auto& c) { c.basicReward = 33; });
  // Paying takes 49 of 100 coins and leaves 51, and the streak that Lose had set to 0 is 4 again.
  // Declining leaves the coins at 100 and the streak at 0.
  for (bool take : {true, false}) {
    save::SaveGame record;
    record.winStreak = 4;
    record.Coins = 100;
    StartGame(&record);
    Fight();
    gc->Lose();
    ASSERT_EQ(gc->data().winStreak, 0);
    EXPECT_EQ(gc->RevanchePrice(), 49);  // 33 × 1.5, truncated
    gc->PreRestart(take);
    const auto& stored = *saves->Load();
    EXPECT_EQ(stored.winStreak, take ? 4 : 0);
    EXPECT_EQ(stored.Coins, take ? 51 : 100);
    EXPECT_EQ(stored.revancheData.has_value(), take);
    if (take) {
      EXPECT_EQ(stored.revancheData->enemyId, "EnemyCart_3");
    }
    // Lets the next round finish loading before the store is emptied, so a save made on the way
    // does not survive into the second pass.
    Frames(60, 0.1f);
    saves->ClearCache();
    prefs.values.clear();
  }
}

TEST_F(RoundFlowTest, FreeRevengesAreCountedThenTheWinRewardTimesTheMultiplierIsCharged) {
  Configure<config::RevancheConfig>([](auto& c) {
    c.isEnabled = true;
    c.freeRevanches = 2;
    c.revanchePriceMultiplier = 0.5f;
  });
  Configure<config::MonetizationConfig>([](auto& c) { c.basicReward = 45; });
  save::SaveGame record;
  record.Coins = 10;
  StartGame(&record);
  // The first two losses use up the free revenges; the third costs 45 × 0.5 = 22.5, truncated to
  // 22. With 10 coins that cannot be paid, so the counter stays at 2 and no revenge is stored.
  for (int price : {0, 0, 22}) {
    Fight();
    gc->Lose();
    EXPECT_EQ(gc->RevanchePrice(), price);
    gc->PreRestart(true);
    Frames(60, 0.1f);  // the next round
  }
  EXPECT_EQ(saves->Load()->intStorage.at("free_revanches_used"), 2);
  EXPECT_FALSE(saves->Load()->revancheData.has_value());  // 22 coins not covered: no revenge
}

TEST_F(RoundFlowTest, PostRoundPanelsAreOfferedInOrderEachClosingLeadingToTheNext) {
  StartGame();
  Fight();
  gc->Win();
  std::vector<std::string> shown;
  bool chestPending = true, mapPending = true;
  // A step returns true when it has shown something, which makes the controller wait. The comma
  // expression notes the name, clears the pending mark and returns true, so a second asking gives
  // false and the turn passes on.
  gc->AddPostRoundStep(
      "chest", [&] { return chestPending && (shown.push_back("chest"), chestPending = false, true); });
  gc->AddPostRoundStep("map",
                       [&] { return mapPending && (shown.push_back("map"), mapPending = false, true); });
  gc->PreNextLevel();
  EXPECT_EQ(shown, std::vector<std::string>{"chest"});
  gc->PreNextLevel();  // the chest panel closed
  EXPECT_EQ(shown, (std::vector<std::string>{"chest", "map"}));
  // Still the first load: while a panel is open the next round must not begin.
  EXPECT_EQ(loads, 1);
  gc->PreNextLevel();  // the map closed: nothing left, the next round
  Frames(60, 0.1f);
  EXPECT_EQ(loads, 2);
}

TEST_F(RoundFlowTest, AdPointsFollowShowInterAfterDraw) {
  struct Case {
    int setting;
    bool beforeFight, afterRound;
  };
  // 0 offers an ad only after the round, 1 only before the fight and 2 at both points.
  for (const Case c : {Case{0, false, true}, Case{1, true, false}, Case{2, true, true}}) {
    AdPoints(c.setting);
    save::SaveGame record;
    record.gamesWin = 9;
    StartGame(&record);
    Fight();
    EXPECT_EQ(Count("fs_opportunity"), c.beforeFight ? 1u : 0u) << c.setting;
    gc->Win();
    gc->PreNextLevel();
    Frames(120, 0.1f);
    EXPECT_EQ(Count("fs_opportunity"), (c.beforeFight ? 1u : 0u) + (c.afterRound ? 1u : 0u)) << c.setting;
    if (c.afterRound) {  // the win made 10; the round reports the level it was played at
      const std::string line = EventLines("fs_opportunity").back();
      EXPECT_NE(line.find(R"("round_result":"win")"), std::string::npos) << line;
      EXPECT_NE(line.find(R"("level_number":"9")"), std::string::npos) << line;
      EXPECT_NE(line.find(R"("fs_type":"nextlevel")"), std::string::npos) << line;
    }
    EXPECT_GE(loads, 2) << "the next round loads whatever the ad did";
    // Log, cached record, stored text and load count all carry over between passes, and each would
    // spoil the next case's numbers.
    std::filesystem::remove(folder / platform::sdk::AnalyticsLog::kFileName);
    saves->ClearCache();
    prefs.values.clear();
    loads = 0;
  }
}

TEST_F(RoundFlowTest, ASkipitSpentBeforeTheFightDropsTheAdBeforeIt) {
  // This setting would normally bring an ad before the fight, so its absence below is due to the
  // skip-it.
  AdPoints(2);
  save::SaveGame record;
  record.Skipits = 2;
  StartGame(&record);
  Configure<config::MonetizationConfig>([](auto& c) { c.isEnabled = true; });
  bool paid = false;
  gc->BuyWithRV([&] { paid = true; }, "tryweapon");
  EXPECT_TRUE(paid);  // at once, with the skip-it
  EXPECT_EQ(gc->Skipits(), 1);
  EXPECT_TRUE(gc->skipitWasSpent());
  // StartFight is called directly, with no frames after it; reaching play at once shows that
  // nothing was waited for.
  gc->StartFight();
  EXPECT_EQ(gc->State(), States::play);  // no ad in between
  EXPECT_EQ(Count("fs_opportunity"), 0u);
  EXPECT_EQ(Count("tryweapon"), 1u);
}

TEST_F(RoundFlowTest, WithoutSkipitsARewardIsPaidByAWatchedVideoOnlyWhenOneIsReady) {
  StartGame();
  Configure<config::MonetizationConfig>([](auto& c) { c.isEnabled = true; });
  int paid = 0;
  platform::sdk::Sdk::Get().ads.SetNoFill(true);
  Frames(60, 0.1f);
  // The last callback adds 100, so a wrong call to it would show in the sum and could not pass for
  // a payment.
  gc->BuyWithRV([&] { ++paid; }, "reroll", [&] { paid += 100; });
  EXPECT_EQ(paid, 0);  // neither callback without a video
  platform::sdk::Sdk::Get().ads.SetNoFill(false);
  Frames(60, 0.1f);
  gc->BuyWithRV([&] { ++paid; }, "reroll");
  // 60 s of frames, since the reward comes only after the video has been watched.
  Frames(600, 0.1f);  // the video plays out
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Count("reroll"), 1u);
  EXPECT_FALSE(gc->skipitWasSpent());
}

}  // namespace
}  // namespace core::controller::testing
