/*
 * Follows an arena through its gates: hidden with both walls up, opened on the left for the
 * player, shut again when the fight begins, and opened on the right by a sinking wall and a rising
 * bridge. The arena asks the fixture's state whether play is on and reports an opened fight to a
 * counter, so a test steers it by setting state and reads the outcome from opened.
 */
#include "battle/match/Arena.h"

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/carts/Piece.h"
#include "engine/physics/Collider2D.h"

namespace battle::match {
namespace {

using engine::scene::Object;

class ArenaGatesTest : public BattleFixture {
 protected:
  // The callbacks are set before the first frame runs. They read the fixture's live state, so a
  // test may change it after the arena is built.
  Arena& Flat() {
    Arena& a = BuildArena(scene(), "arenas/flat.json", {0, 0, 0});
    a.isPlaying = [this] { return state == carts::GameState::play; };
    a.onFightAllowed = [this](Arena&) { ++opened; };
    Run(0.05f);  // its first frame: gates to their start state
    return a;
  }
  int opened = 0;
};

TEST_F(ArenaGatesTest, MissingSpawnPointsAreMadeAtTheirDefaultsAndPointsAreFlattened) {
  Object& o = scene().Create("Bare");
  Arena& a = o.Add<Arena>();
  // The first call makes the point and returns it at its default, z of 1 included. A point that
  // already exists has its z set to 0, so (4, 2, 3) comes back as (4, 2, 0) below.
  EXPECT_EQ(a.EnemySpawnPoint().Position(), glm::vec3(17, 0, 1));
  EXPECT_EQ(a.PlayerSpawnPoint().Position(), glm::vec3(-2, 0, 0));
  a.enemySpawnPoint->transform.SetPosition({4, 2, 3});
  EXPECT_EQ(a.EnemySpawnPoint().Position(), glm::vec3(4, 2, 0));
}

TEST_F(ArenaGatesTest, GatesStartClosedAndTheArenaWaitsHidden) {
  Arena& a = Flat();
  EXPECT_FALSE(a.object().activeSelf());
  EXPECT_TRUE(a.leftWall->activeSelf());
  EXPECT_TRUE(a.rightWall->activeSelf());
  EXPECT_FALSE(a.bridge->activeSelf());
  EXPECT_FALSE(a.trigger->activeSelf());
  EXPECT_FLOAT_EQ(a.KillingPlaneY(), -9);
}

TEST_F(ArenaGatesTest, OnlyALivePlayerPieceOpensTheFightAfterTheDelay) {
  Arena& a = Flat();
  a.AllowEnter();
  EXPECT_TRUE(a.object().activeSelf());
  EXPECT_FALSE(a.leftWall->activeSelf());
  auto& detector = *a.trigger->Get<ArenaEntranceDetector>();
  // The detector leaves the judgement to this function. A collider with no Piece above it, such as
  // the ground's, gives null and is refused.
  detector.isLivePlayerPiece = [](Object& o) {
    const auto* p = o.GetInParent<carts::Piece>();
    return p && p->alive && p->isPlayer;
  };
  state = carts::GameState::play;
  carts::Cart& player = Blueprint(1, {-4, 0});
  carts::Cart& enemy = Blueprint(2, {10, 0}, true);
  auto collider = [](carts::Cart& c) {
    return c.seat->object().GetInChildren<engine::physics::Collider2D>(true);
  };
  // Three contacts that must not count: a dead player piece, a living enemy piece and the ground.
  // The 1.5 seconds after them outlast the opening delay, so a delay started by mistake would
  // show.
  player.seat->alive = false;
  detector.OnTriggerEnter2D(*collider(player));
  detector.OnTriggerEnter2D(*collider(enemy));
  detector.OnTriggerEnter2D(*scene().Find("Ground")->Get<engine::physics::Collider2D>());
  Run(1.5f);
  EXPECT_EQ(opened, 0);
  player.seat->alive = true;
  detector.OnTriggerEnter2D(*collider(player));
  EXPECT_FALSE(a.trigger->activeSelf()) << "fires once";
  // The delay is pinned from both sides: still shut after 0.8 seconds, open after 1.2.
  Run(0.8f);
  EXPECT_EQ(opened, 0);
  Run(0.4f);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(a.leftWall->activeSelf());
}

TEST_F(ArenaGatesTest, AllowFightOutsidePlayChangesNothing) {
  Arena& a = Flat();
  a.AllowEnter();
  // AllowFight is called directly, with no delay to wait for; outside play it neither reports a
  // fight nor shuts the left wall.
  state = carts::GameState::gameover;
  a.AllowFight();
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(a.leftWall->activeSelf());
}

TEST_F(ArenaGatesTest, ExitSinksTheWallAndRaisesTheBridge) {
  Arena& a = Flat();
  a.Activate();
  // Read before the exit starts, because the bridge moves on its way in and must finish exactly
  // here, lying level.
  const glm::vec3 bridgeAt = a.bridge->transform.Position();
  const auto* wall = a.rightWall->Get<engine::physics::Collider2D>();
  ASSERT_NE(wall, nullptr);
  const float x = a.rightWall->transform.Position().x;
  const glm::vec2 overGround{x, -1.9f}, riderHigh{x, 0.5f}, high{x, 27};  // the flat ground's top is -2
  for (glm::vec2 p : {overGround, riderHigh, high}) EXPECT_TRUE(wall->OverlapPoint(p)) << p.y;
  a.AllowExit();
  Run(1.6f);
  EXPECT_NEAR(a.rightWall->transform.Position().y, -20, 1e-3f);
  for (glm::vec2 p : {overGround, riderHigh, high})
    EXPECT_FALSE(wall->OverlapPoint(p)) << p.y << ": its collider no longer bars the way out";
  // The collider still works and has sunk with the wall; the way is free because it moved, not
  // because it was switched off.
  EXPECT_TRUE(wall->OverlapPoint(a.rightWall->transform.Position()));
  EXPECT_TRUE(a.bridge->activeSelf());
  EXPECT_NEAR(glm::distance(a.bridge->transform.Position(), bridgeAt), 0, 1e-3f);
  EXPECT_NEAR(a.bridge->transform.AngleZ(), 0, 1e-2f);
}

}  // namespace
}  // namespace battle::match
