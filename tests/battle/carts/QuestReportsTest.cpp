/*
 * Checks which events of a fight count towards quests, by replacing the fight's callbacks with
 * recorders and then breaking pieces, killing riders or drawing. Reports are added up per quest
 * kind, with resets in their own map so that a reset cannot pass for progress.
 */
#include <gtest/gtest.h>

#include <map>

#include "battle/BattleFixture.h"
#include "battle/carts/Piece.h"
#include "battle/carts/Rider.h"
#include "engine/physics/Collider2D.h"

namespace battle::carts {
namespace {

using Kind = core::save::Quest::Types;

// Both carts, with every quest report and enemy death summed by kind; resets are kept apart.
class QuestReportsTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    fight().quest = [this](Kind type, float amount, bool reset) { (reset ? resets : sums)[type] += amount; };
    // The target is read from the field at the moment of the call, so a test can set it after the
    // cart has been drawn.
    fight().questTarget = [this](Kind type) { return type == Kind::drawMoreXballs ? pieceTarget : 0.0f; };
    fight().enemyKilled = [this](GameoverType how) { kills.push_back(how); };
  }
  std::map<Kind, float> sums, resets;
  std::vector<GameoverType> kills;
  float pieceTarget = 0;
};

TEST_F(QuestReportsTest, OnlyTheEnemysBrokenPiecesAndItsRidersDeathsCount) {
  Cart& player = Blueprint(1, {0, 0});
  Cart& enemy = Blueprint(1, {6, 0}, true);
  Run(0.05f);
  player.weapons[0]->Hit(1e6f);
  // Uses count because indexing the map would insert the missing entry.
  EXPECT_EQ(sums.count(Kind::destroyXsegments), 0u);
  enemy.weapons[0]->Hit(1e6f);
  EXPECT_EQ(sums[Kind::destroyXsegments], 1);

  engine::physics::Contact2D ground;
  ground.other = scene().Find("Ground")->Get<engine::physics::Collider2D>();
  enemy.seat->object().Get<Rider>()->OnContactEnter2D(ground);
  EXPECT_EQ(sums[Kind::groundkillXtimes], 1);
  EXPECT_EQ(kills, std::vector{GameoverType::ground});
  // The player's rider dies the same way, and the total has to stay at 1.
  player.seat->object().Get<Rider>()->OnContactEnter2D(ground);
  EXPECT_EQ(sums[Kind::groundkillXtimes], 1);
}

TEST_F(QuestReportsTest, AStrokeReportsItsInkAndPiecesAndASmallCartStartsThePieceCountOver) {
  Cart& player = Blueprint(1, {0, 0});
  Blueprint(1, {6, 0}, true);
  auto& draw = DrawOn(player, {{{-1, 1}, {0, 2}, {1, 1}}});
  EXPECT_GT(sums[Kind::drawXMeters], 0);
  EXPECT_GT(sums[Kind::drawMoreXballs], 0);
  // One more than the cart has, so the cart falls just short of the target and starting the fight
  // sends the reset.
  pieceTarget = static_cast<float>(player.pieces.size()) + 1;
  StartFight(&draw);
  EXPECT_EQ(resets.count(Kind::drawMoreXballs), 1u);
}

}  // namespace
}  // namespace battle::carts
