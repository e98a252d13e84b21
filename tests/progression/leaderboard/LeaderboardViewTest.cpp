/*
 * Checks the leaderboard's generated rows, the animated climb of the player's row, the sharing out
 * of ranks over levels and the video offer. CellModel works out the other rows from the player's
 * start and end ranks and scores, while the player's row is an item of its own. Ranks are set zero
 * based and shown one higher. The climb tests call Play and then step frames until the animation
 * is over.
 */
#include "progression/leaderboard/LeaderboardView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Rect.h"
#include "platform/sdk/Sdk.h"
#include "progression/leaderboard/LeaderboardItemView.h"
#include "progression/leaderboard/LeaderboardRankConfigModel.h"
#include "support/MemoryPreferences.h"

namespace progression::leaderboard {
namespace {

using engine::scene::Engine;
using engine::scene::Object;
using engine::scene::Ref;

// Scores read down the list never rise, with the player's row at its old rank before the climb and at
// its new rank after it. The first case is the list a player saw: #63 with 33 stars above two with 34.
TEST(LeaderboardViewTest, TheListIsInOrderBeforeAndAfterTheClimb) {
  struct Case {
    int start, end, scoreStart, scoreEnd;
  };
  for (const Case& c :
       {Case{64, 62, 30, 33}, Case{40, 10, 4, 7}, Case{5, 5, 3, 3}, Case{1, 0, 0, 3}, Case{99, 0, 0, 1}}) {
    LeaderboardView view;
    view.playerRankStart = c.start;
    view.playerRankEnd = c.end;
    view.playerScoreStart = c.scoreStart;
    view.playerScoreEnd = c.scoreEnd;
    // The same generated rows are checked with the player at the old place and then at the new
    // one, because they have to fit both moments.
    for (const auto& [rank, score] : {std::pair{c.start, c.scoreStart}, std::pair{c.end, c.scoreEnd}}) {
      std::vector<int> column;
      for (int i = 0; i < LeaderboardView::kCells; ++i)
        column.push_back(i == rank ? score : view.CellModel(i).Score);  // the player's row covers its own
      // Read backwards, the column must be ascending, which lets neighbours be equal but never
      // lets a score rise on the way down.
      EXPECT_TRUE(std::is_sorted(column.rbegin(), column.rend())) << c.start << " to " << c.end;
      // When the player has 0 points, as at the start of the climb from 1 to 0, the rows below can
      // only have 0 too.
      EXPECT_GE(*std::min_element(column.begin(), column.end()), 0);
    }
    EXPECT_EQ(view.CellModel(7).Rank, 8);
  }
  LeaderboardView view;  // the rows the climb passes show more than the old score, less than the new
  view.playerRankStart = 40;
  view.playerRankEnd = 10;
  view.playerScoreStart = 4;
  view.playerScoreEnd = 7;
  // Row 9 stays ahead of the new score, 7. Rows 10 and 39 are the two ends of the stretch the
  // player passes, so their 6 lies between 4 and 7. Row 40 is the place the player leaves and
  // falls below the old score, 4.
  EXPECT_EQ(view.CellModel(9).Score, 8);
  EXPECT_EQ(view.CellModel(10).Score, 6);
  EXPECT_EQ(view.CellModel(39).Score, 6);
  EXPECT_EQ(view.CellModel(40).Score, 3);
}

TEST(LeaderboardRankConfigModelTest, TheClimbIsSharedOutOnceAndAddsUp) {
  LeaderboardRankConfigModel model;
  model.rankPerLevelDistribution = [](float t) { return 1 - t; };
  const auto& gains = model.GenerateRanksPerLevel(10, 15000);
  ASSERT_EQ(gains.size(), 10u);
  EXPECT_NEAR(std::accumulate(gains.begin(), gains.end(), 0.0f), 15000, 0.5f);
  EXPECT_GT(gains[0], gains[9]);  // the curve gives the early levels more
  // A second call gives back the same vector and ignores its new arguments: the shares are worked
  // out once per model.
  EXPECT_EQ(&model.GenerateRanksPerLevel(3, 7), &gains);
  EXPECT_EQ(gains.size(), 10u);

  LeaderboardRankConfigModel flat;
  // With no curve set, the total is split evenly: 15000 / 10 = 1500.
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
    // Short times, so that the 2 s and 2.5 s runs below outlast the delay and the climb together.
    view->screenMoveDelay = 0.1f;
    view->leaderboardAnimationDuration = 1;
  }
  void TearDown() override {
    // The static reference outlives the scene and would otherwise still refer to this test's view.
    LeaderboardView::inst = {};
    Engine::Get().Reset();
  }
  void Run(float seconds) {
    // Small steps take the delay and the animation through frames in between, as in play, instead
    // of one jump to the end.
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
  // The fixture has no list. This one is 1000 high with rows of 100, which makes the final offset
  // easy to work out.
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
  // Play puts the row at its old rank at once, before any frame has run: 40 is shown as 41.
  EXPECT_EQ(view->playerLeaderboardItem->model().Rank, 41);
  Run(2.5f);
  EXPECT_EQ(confetti, 1);
  EXPECT_FLOAT_EQ(list.paddingTop, 100);                        // one row above the first
  // The middle of row 10 lies at 100 + 1000 + 50 = 1150 in the content; less half the view's
  // height, the offset is 650.
  EXPECT_FLOAT_EQ(list.offset().y, 100 + 10 * 100 + 50 - 500);  // row 10 at the view's centre
  EXPECT_EQ(view->playerLeaderboardItem->rank->text, "#11");
  EXPECT_EQ(view->playerLeaderboardItem->model().Score, 7);  // the level's stars landed
}

TEST_F(LeaderboardClimbTest, EveryShowingStartsThePlayersRowFromABlankModel) {
  // What an earlier showing might leave behind. The blank name and flag below show that Play
  // replaces the whole model, not just rank and score.
  view->playerLeaderboardItem->SetModel({.Flag = "x", .Rank = 7, .Score = 9, .Name = "Old"});
  view->playerRankStart = 30;
  view->playerScoreStart = 2;
  view->Play();
  const auto& own = view->playerLeaderboardItem->model();
  EXPECT_EQ(own.Rank, 31);
  EXPECT_EQ(own.Score, 2);
  EXPECT_EQ(own.Name, "");
  EXPECT_EQ(own.Flag, "");
}

TEST_F(LeaderboardClimbTest, ARankCountLeavesTheRowsColourChangeRunning) {
  auto& item = *view->playerLeaderboardItem;
  item.background = Ref<engine::ui::Image>(&item.object().Add<engine::ui::Image>());
  item.background->color = {1, 1, 1, 1};
  item.AnimateColorTo({0, 0, 1, 1}, 1);
  // Started while the colour change is running on the same item. If it cancelled that one, red
  // would stay near 1 instead of reaching 0.
  item.AnimateRankTo(5, 1);
  Run(1.2f);
  EXPECT_FLOAT_EQ(item.background->color.r, 0);
  EXPECT_EQ(item.rank->text, "#5");
}

TEST(LeaderboardOfferTest, WithoutAVideoOrAnInterstitialTheOfferNeverAnswers) {
  support::MemoryPreferences prefs;
  platform::sdk::SdkSettings settings;
  settings.preferences = &prefs;
  settings.initSeconds = 0.1f;
  platform::sdk::Sdk::Get().Start(std::move(settings));
  platform::sdk::Sdk::Get().ads.SetNoFill(true);
  // Goes past the 0.1 s of initialisation, so the silence below comes from the lack of ads and not
  // from an SDK that is still starting.
  platform::sdk::Sdk::Get().Tick(1.0f);
  int answers = 0;
  LeaderboardView::ShowRvOrFs([&](bool) { ++answers; }, "Leaderboard_DoubleStars_RV");
  platform::sdk::Sdk::Get().Tick(30.0f);
  // The callback is not even called with false, so a caller must not depend on it to move on.
  EXPECT_EQ(answers, 0);
  // The shared Sdk was given a pointer to the local prefs, so it is started again with default
  // settings before prefs goes out of scope.
  platform::sdk::Sdk::Get().Start({});
}

}  // namespace
}  // namespace progression::leaderboard
