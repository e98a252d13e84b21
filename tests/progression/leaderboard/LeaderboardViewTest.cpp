#include "progression/leaderboard/LeaderboardView.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Rect.h"
#include "progression/leaderboard/LeaderboardItemView.h"
#include "progression/leaderboard/LeaderboardRankConfigModel.h"

namespace progression::leaderboard {
namespace {

using engine::scene::Engine;
using engine::scene::Object;
using engine::scene::Ref;

TEST(LeaderboardViewTest, RowsNearTheStartAreScoredAroundItAndTheRestAroundTheEnd) {
  LeaderboardView view;
  view.playerRankStart = 40;
  view.playerRankEnd = 10;
  view.playerScoreEnd = 7;
  struct Case {
    int index, score;
  };
  for (const Case& c : {Case{0, 8}, Case{9, 8}, Case{10, 6}, Case{34, 6}, Case{35, 8}, Case{39, 8},
                        Case{40, 6}, Case{45, 6}, Case{46, 6}, Case{99, 6}}) {
    EXPECT_EQ(view.CellModel(c.index).Score, c.score) << c.index;
    EXPECT_EQ(view.CellModel(c.index).Rank, c.index + 1);
  }
  view.playerScoreEnd = 0;
  EXPECT_EQ(view.CellModel(99).Score, 0);  // never below 0
}

TEST(LeaderboardRankConfigModelTest, TheClimbIsSharedOutOnceAndAddsUp) {
  LeaderboardRankConfigModel model;
  model.rankPerLevelDistribution = [](float t) { return 1 - t; };
  const auto& gains = model.GenerateRanksPerLevel(10, 15000);
  ASSERT_EQ(gains.size(), 10u);
  EXPECT_NEAR(std::accumulate(gains.begin(), gains.end(), 0.0f), 15000, 0.5f);
  EXPECT_GT(gains[0], gains[9]);  // the curve gives the early levels more
  EXPECT_EQ(&model.GenerateRanksPerLevel(3, 7), &gains);
  EXPECT_EQ(gains.size(), 10u);

  LeaderboardRankConfigModel flat;
  for (float g : flat.GenerateRanksPerLevel(10, 15000)) EXPECT_FLOAT_EQ(g, 1500);
}

class LeaderboardClimbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Get().Reset();
    Engine::Get().RegisterScene("L", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("L");
    Object& root = Engine::Get().Active().Create("Leaderboard");
    view = &root.Add<LeaderboardView>();
    Object& own = root.CreateChild("Own");
    own.Add<engine::ui::Rect>().position = {0, 300};
    auto& item = own.Add<LeaderboardItemView>();
    item.rank = Ref<engine::ui::Label>(&own.CreateChild("Rank").Add<engine::ui::Label>("", 40));
    view->playerLeaderboardItem = Ref<LeaderboardItemView>(&item);
    view->confetti = [this] { ++confetti; };
    view->screenMoveDelay = 0.1f;
    view->leaderboardAnimationDuration = 1;
  }
  void TearDown() override {
    LeaderboardView::inst = {};
    Engine::Get().Reset();
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) Engine::Get().Frame(0.05f);
  }
  LeaderboardView* view = nullptr;
  int confetti = 0;
};

TEST_F(LeaderboardClimbTest, EqualRanksStillMoveAndRecountThePlayersRowWithoutConfetti) {
  view->playerRankStart = view->playerRankEnd = 12;
  view->playerRankPositionY = {};
  view->Play();
  view->Play();  // once per scene
  Run(2);
  EXPECT_EQ(confetti, 0);
  EXPECT_EQ(view->playerLeaderboardItem->model().Rank, 13);
  EXPECT_EQ(view->playerLeaderboardItem->rank->text, "#13");
  EXPECT_FLOAT_EQ(view->playerLeaderboardItem->object().Get<engine::ui::Rect>()->position.y, 300);
  EXPECT_TRUE(LeaderboardView::isAppOpened);
}

TEST_F(LeaderboardClimbTest, AClimbScrollsTheListCountsTheRankAndEndsInConfetti) {
  Object& listObject = view->object().CreateChild("List");
  listObject.Add<engine::ui::Rect>().size = {900, 1000};
  auto& list = listObject.Add<engine::ui::ListView>();
  list.itemHeight = 100;
  view->scroller = Ref<engine::ui::ListView>(&list);
  view->playerRankStart = 40;
  view->playerRankEnd = 10;
  view->playerScoreStart = 4;
  view->playerScoreEnd = 7;
  view->Play();
  EXPECT_EQ(view->playerLeaderboardItem->model().Rank, 41);
  Run(2.5f);
  EXPECT_EQ(confetti, 1);
  EXPECT_FLOAT_EQ(list.offset().y, 10 * 100 + 50 - 500);  // row 10 at the view's centre
  EXPECT_EQ(view->playerLeaderboardItem->rank->text, "#11");
  EXPECT_EQ(view->playerLeaderboardItem->model().Score, 7);  // the level's stars landed
}

}  // namespace
}  // namespace progression::leaderboard
