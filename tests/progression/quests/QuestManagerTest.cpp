/*
 * Drives QuestManager through the life of a quest: dealt, advanced, completed, claimed, cooled
 * down and replaced by another. The fixture owns the quest records and gives the manager a feature
 * switch and a predictable pick in place of a random one. Time is passed in as an argument, so
 * cooldowns are tested without waiting. Separate tests cover the progress rules on a single record
 * and the packaged catalogue with its captions.
 */
#include <gtest/gtest.h>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "progression/quests/QuestManager.h"

using namespace progression::quests;

namespace {

const DateTime kNow = DateTime::FromCivil(2026, 12, 29, 8, 0, 0);

// Target, reward and cooldown grow in a straight line with the level. Level 2 gives a target of 3
// + 2 · 2 = 7, a reward of 50 + 2 · 10 = 70 and a cooldown of 600 + 2 · 900 = 2400 seconds.
QuestDef Def(QuestKind type, bool startActive, std::string feature = "") {
  QuestDef d;
  d.type = type;
  d.caption = "Do {0}";
  d.baseValue = 3;
  d.multValue = 2;
  d.baseTime = 600;
  d.multTime = 900;
  d.baseReward = 50;
  d.multReward = 10;
  d.startActive = startActive;
  d.feature = std::move(feature);
  return d;
}

// Three starting quests, one of them behind the walls feature, and three more to deal.
struct QuestFixture : ::testing::Test {
  // The order counts: a test below erases the sixth record by its index and expects it to be
  // spendXcoins.
  QuestCatalogue catalogue{
      {Def(QuestKind::winXTimes, true), Def(QuestKind::destroyXsegments, true),
       Def(QuestKind::spikeskillXtimes, true, "BattleTimer"), Def(QuestKind::drawXMeters, false),
       Def(QuestKind::defeatXbosses, false, "BossFight"), Def(QuestKind::spendXcoins, false)}};
  std::vector<Quest> quests;
  bool wallsOn = false;
  int nextPick = 0;
  // Declared after the members it uses, since members are built in order. The callbacks read
  // wallsOn and nextPick when called, so a test can change either between two calls.
  QuestManager manager{catalogue,
                       quests,
                       {.featureOn = [this](const std::string& f) { return f != "BattleTimer" || wallsOn; },
                        .pick = [this](int n) { return nextPick % n; }}};

  int ActiveCount() { return static_cast<int>(manager.Active().size()); }
  // 100 is far above the targets used here, so one update completes the quest.
  void Complete(QuestKind type) { manager.UpdateQuest(type, 100, false); }
};

TEST_F(QuestFixture, FirstRunDealsTheStartingQuestsButNeverOneWhoseFeatureIsOff) {
  manager.Init(kNow);
  ASSERT_EQ(quests.size(), catalogue.defs.size());
  EXPECT_EQ(ActiveCount(), 3);
  EXPECT_TRUE(manager.Get(QuestKind::winXTimes)->isActive);
  EXPECT_FALSE(manager.Get(QuestKind::spikeskillXtimes)->isActive);
  // Whatever the draw, the walls quest is never dealt while its feature is off.
  for (int pick = 0; pick < 12; ++pick) {
    nextPick = pick;
    for (Quest* q : manager.Active())
      if (q->type != QuestKind::winXTimes) {
        // A quest has to be completed before a claim pays, and claimed before its cooldown can
        // finish. Finishing deals another quest and so changes the active set, which is why the
        // loop is left right after it.
        Complete(q->type);
        ASSERT_GT(manager.Claim(q->type, kNow), 0);
        ASSERT_TRUE(manager.FinishCooldown(q->type));
        break;
      }
    EXPECT_FALSE(manager.Get(QuestKind::spikeskillXtimes)->isActive) << "pick " << pick;
    EXPECT_EQ(ActiveCount(), 3);
  }
}

// With a target of 3, a reset replaces the value on an open quest: 1 reset with 5 gives 5, not 6.
// A completed quest ignores the reset and goes on adding, so 4 with 2 gives 6, and it doesn't
// report completion a second time.
TEST(QuestRecordTest, ProgressResetsAndCompletion) {
  struct Case {
    float start;
    bool completed;
    float amount;
    bool reset;
    float value;
    bool completedNow;
  };
  const std::vector<Case> cases{
      {1, false, 1, false, 2, false}, {2, false, 1, false, 3, true}, {1, false, 0, true, 0, false},
      {4, true, 0, true, 4, false},   {4, true, 2, true, 6, false},  {4, true, 1, false, 5, false},
      {1, false, 5, true, 5, true},
  };
  for (const auto& c : cases) {
    Quest q;
    // Start works out the target from the level, so the test's own target is written after it.
    QuestManager::Start(q);
    q.targetValue = 3;
    q.currentValue = c.start;
    q.isCompleted = c.completed;
    EXPECT_EQ(QuestManager::Advance(q, c.amount, c.reset), c.completedNow) << c.start << " +" << c.amount;
    EXPECT_EQ(q.currentValue, c.value) << c.start << " +" << c.amount;
    EXPECT_TRUE(q.isCompleted || c.value < 3);
  }
  // A quest that was not started takes no progress at all.
  Quest inactive;
  EXPECT_FALSE(QuestManager::Advance(inactive, 10, false));
  EXPECT_EQ(inactive.currentValue, 0);
}

TEST_F(QuestFixture, AClaimPaysOnceAndItsCooldownGrowsWithTheLevel) {
  manager.Init(kNow);
  Quest& q = *manager.Get(QuestKind::winXTimes);
  EXPECT_EQ(manager.Claim(QuestKind::winXTimes, kNow), 0);  // not completed yet
  q.level = 2;
  QuestManager::Start(q);
  EXPECT_EQ(q.targetValue, 7);
  EXPECT_EQ(q.reward, 70);
  Complete(QuestKind::winXTimes);
  EXPECT_EQ(manager.ReadyToClaim(), 1);
  EXPECT_EQ(manager.Claim(QuestKind::winXTimes, kNow), 70);
  EXPECT_EQ(manager.Claim(QuestKind::winXTimes, kNow), 0);
  EXPECT_EQ(manager.ReadyToClaim(), 0);
  EXPECT_EQ(q.level, 3);
  // The cooldown is reckoned from level 2, at which the quest was played, although the claim has
  // already raised it to 3.
  EXPECT_DOUBLE_EQ(q.cooldownTime.SecondsSince(kNow), 2400);  // min(600 + 2 · 900, 3600)
  EXPECT_EQ(manager.LatestCooldownTime(kNow), q.cooldownTime);
  // A cooldown that ends at this very moment no longer counts, and DateTime::Min() stands for none
  // running.
  EXPECT_EQ(manager.LatestCooldownTime(q.cooldownTime), DateTime::Min());
}

TEST_F(QuestFixture, ACooldownEndsOnceAndDealsExactlyOneOther) {
  manager.Init(kNow);
  Complete(QuestKind::winXTimes);
  manager.Claim(QuestKind::winXTimes, kNow);
  // At level 0 the cooldown is 600 + 0 · 900 = 600 seconds: nothing is due a second earlier, and
  // the end itself counts as due.
  EXPECT_TRUE(manager.FinishDueCooldowns(kNow.AddSeconds(599)).empty());
  EXPECT_EQ(manager.FinishDueCooldowns(kNow.AddSeconds(600)), std::vector{QuestKind::winXTimes});
  EXPECT_FALSE(manager.Get(QuestKind::winXTimes)->isActive);
  EXPECT_EQ(ActiveCount(), 3);
  // The quest is no longer active, so a second finish is refused and can't deal a fourth quest.
  EXPECT_FALSE(manager.FinishCooldown(QuestKind::winXTimes));
  EXPECT_EQ(ActiveCount(), 3);
}

TEST_F(QuestFixture, ALaterRunAddsNewKindsFinishesEndedCooldownsAndReplacesUnfinishableQuests) {
  wallsOn = true;
  manager.Init(kNow);
  ASSERT_TRUE(manager.Get(QuestKind::spikeskillXtimes)->isActive);
  Complete(QuestKind::winXTimes);
  manager.Claim(QuestKind::winXTimes, kNow);
  quests.erase(quests.begin() + 5);  // spendXcoins came with an update
  wallsOn = false;

  // This one Init has three repairs to make: add the missing record as inactive, end the 600
  // second cooldown that ran out long ago, and swap the walls quest, whose feature is now off.
  // Three active quests must remain.
  manager.Init(kNow.AddSeconds(3600));
  EXPECT_EQ(quests.size(), catalogue.defs.size());
  EXPECT_FALSE(manager.Get(QuestKind::spendXcoins)->isActive);
  EXPECT_FALSE(manager.Get(QuestKind::winXTimes)->isActive);
  EXPECT_FALSE(manager.Get(QuestKind::spikeskillXtimes)->isActive);
  EXPECT_EQ(ActiveCount(), 3);
}

TEST(QuestCatalogueTest, PackagedContentHoldsEveryKindWithATrueCaption) {
  const QuestCatalogue catalogue = QuestCatalogue::Load();
  // Goes through the enumerators themselves, so a kind added without a catalogue entry fails here
  // by name.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<QuestKind>>([&](auto e) {
    if (e.value != QuestKind::unknown) {
      EXPECT_NE(catalogue.Find(e.value), nullptr) << e.name;
    }
  });
  // The ending in braces is kept for 8 and dropped for 1. Whole numbers are written without
  // decimals, while 2.5 keeps its fraction.
  EXPECT_EQ(QuestCatalogue::Caption("Win {0} fight{s} with more than {0} piece{s}", 8),
            "Win 8 fights with more than 8 pieces");
  EXPECT_EQ(QuestCatalogue::Caption("Defeat {0} boss{es}", 1), "Defeat 1 boss");
  EXPECT_EQ(QuestCatalogue::Caption("Spend {0} ink", 2.5f), "Spend 2.5 ink");
}

}  // namespace
