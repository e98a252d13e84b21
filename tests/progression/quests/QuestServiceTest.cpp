/*
 * Runs the quest service inside a real game scene with a GameController, from unlocking to a
 * stored claim. Updates made during a fight reach the quests at once and are also kept as deferred
 * counters, which a later round can replay. StartGame builds the scene anew, so a second call in a
 * test plays the part of the next round and shows what was saved.
 */
#include <gtest/gtest.h>

#include "core/controller/ControllerFixture.h"
#include "progression/quests/QuestService.h"

namespace progression::quests {
namespace {

using core::controller::GameController;
using core::controller::States;

// The controller fixture's game scene with the real quest service in place of the fake.
class QuestServiceTest : public core::controller::testing::ControllerFixture {
 protected:
  // The base set-up runs first so that this "Game" scene takes the place of the fixture's. The
  // builder runs for each new scene and renews gc and service, so pointers or quest references
  // taken before a StartGame must not be used after it.
  void SetUp() override {
    ControllerFixture::SetUp();
    engine::scene::Engine::Get().RegisterScene("Game", [this](engine::scene::Scene& scene) {
      gc = &scene.Create("GameController").Add<GameController>();
      gc->hooks.shell.Bind(&shell);
      gc->hooks.level.Bind(&level);
      level.gc = gc;
      service = &scene.Create("QuestService").Add<QuestService>();
      service->Connect(*gc);
    });
  }
  static core::save::SaveGame Unlocked() {
    core::save::SaveGame r;
    r.gamesWin = 10;  // the quest tab's default level
    return r;
  }
  Quest& Get(QuestKind type) { return *service->manager().Get(type); }
  QuestService* service = nullptr;
};

TEST_F(QuestServiceTest, NothingCountsWhileTheTabIsLocked) {
  StartGame();
  ASSERT_TRUE(service->Ready());
  // While the tab is locked the update is dropped: the value stays at 0.
  service->UpdateQuest(QuestKind::winXTimes, 5);
  EXPECT_EQ(Get(QuestKind::winXTimes).currentValue, 0);
  const auto record = Unlocked();
  StartGame(&record);
  service->UpdateQuest(QuestKind::winXTimes, 1);
  EXPECT_EQ(Get(QuestKind::winXTimes).currentValue, 1);
}

TEST_F(QuestServiceTest, FightProgressIsDeferredToTheNextRoundUnlessClaimedMeanwhile) {
  const auto record = Unlocked();
  StartGame(&record);
  gc->SetState(States::play);
  service->UpdateQuest(QuestKind::winXTimes, 1);
  service->UpdateQuest(QuestKind::winXTimes, 2);
  service->UpdateQuest(QuestKind::winXTimesInARow, 0, true);  // a reset leaves nothing to replay
  service->UpdateQuest(QuestKind::destroyXsegments, 4);
  // The two win updates add up to 1 + 2 = 3, while the reset with amount 0 leaves no entry. The
  // quests themselves have already moved on, as the completed win quest shows.
  EXPECT_EQ(service->Deferred(),
            (std::map<QuestKind, float>{{QuestKind::winXTimes, 3}, {QuestKind::destroyXsegments, 4}}));
  EXPECT_TRUE(Get(QuestKind::winXTimes).isCompleted);
  gc->SetState(States::menu);
  EXPECT_GT(service->Claim(QuestKind::winXTimes), 0);  // claims save the record

  StartGame();                                   // the next round, on the stored record
  EXPECT_EQ(QuestService::inst.Get(), service);  // the screens bind to the new round's service
  // Claiming the win quest removed its counter, so its progress isn't shown again; the other
  // counter came through the save.
  EXPECT_EQ(service->Deferred(), (std::map<QuestKind, float>{{QuestKind::destroyXsegments, 4}}));
  // Taking the counters hands them over and empties the record, so they are replayed once.
  EXPECT_EQ(service->TakeDeferred().size(), 1u);
  EXPECT_TRUE(gc->data().updatedQuests.counters.empty());
}

TEST_F(QuestServiceTest, AClaimPaysOnceThroughTheCoinsAndIsStored) {
  const auto record = Unlocked();
  StartGame(&record);
  service->UpdateQuest(QuestKind::winXTimes, 100);
  const int coins = gc->Coins();
  const int reward = Get(QuestKind::winXTimes).reward;
  EXPECT_EQ(service->Claim(QuestKind::winXTimes), reward);
  EXPECT_EQ(service->Claim(QuestKind::winXTimes), 0);
  EXPECT_EQ(gc->Coins(), coins + reward);
  // Without the cached copy the next round has to read the stored record, which proves that the
  // claim was saved.
  saves->ClearCache();
  StartGame();
  EXPECT_EQ(gc->Coins(), coins + reward);
  EXPECT_TRUE(Get(QuestKind::winXTimes).isClaimed);
  EXPECT_EQ(Get(QuestKind::winXTimes).level, 1);
  // A claimed quest keeps its place among the three while it cools down.
  EXPECT_EQ(service->manager().Active().size(), 3u);
}

}  // namespace
}  // namespace progression::quests
