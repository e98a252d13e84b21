/*
 * Runs the battle clock in simulated time, from the hidden count through the five-second countdown
 * to sudden death, when two walls rise and close in. Timer builds and starts the clock and counts
 * its sudden-death event; Watch steps frame by frame and notes when things first happen. The later
 * tests put carts between the walls, or touch a wall by hand, to see who dies and how the fight is
 * decided.
 */
#include "battle/match/BattleTimer.h"

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/carts/Piece.h"
#include "battle/match/DestroyingWalls.h"
#include "battle/match/Sprint1Container.h"
#include "battle/match/Wall.h"
#include "engine/physics/Body2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Rect.h"
#include "scenes/SuddenDeath.h"
#include "support/FlagScope.h"

namespace battle::match {
namespace {

using engine::scene::Object;

class BattleTimerTest : public BattleFixture {
 protected:
  BattleTimer& Timer(bool isBoss = false) {
    auto& timer = scenes::BuildBattleTimer(scene());
    timer.object().SetActive(true);
    timer.EnableTimer(isBoss);
    // Holding the subscription in the fixture keeps it for the whole test; a further call to Timer
    // replaces it, while suddenDeaths goes on counting.
    subscription = timer.onDestroyStarted.Subscribe([this] { ++suddenDeaths; });
    return timer;
  }
  Sprint1Container& holder() { return Sprint1Container::Of(scene()); }
  DestroyingWalls& walls(BattleTimer& t) { return *t.object().Get<DestroyingWalls>(); }
  // Seconds of game time until sudden death begins, the countdown's first showing and text.
  struct Seen {
    float countdownAt = -1, suddenAt = -1;
    std::string firstText;
  };
  Seen Watch(BattleTimer& t, float seconds) {
    Seen seen;
    // The time noted is the one before the frame just run, so it is a frame early, well within the
    // tests' tolerance of 0.05. A value still at -1 means that the event has not been seen, which
    // also keeps later frames from overwriting the first.
    for (float at = 0; at < seconds; at += 1 / 60.0f) {
      Run(1 / 60.0f);
      if (seen.countdownAt < 0 && holder().timerUIOld->activeSelf()) {
        seen.countdownAt = at;
        seen.firstText = t.timerTextOld->text;
      }
      if (seen.suddenAt < 0 && t.isDestroyStarted) seen.suddenAt = at;
    }
    return seen;
  }
  // A whole cart from an enemy template, on either side, without a driver.
  carts::Cart& Whole(int number, glm::vec2 at, bool enemy) {
    auto t = carts::CartTemplate::Load("Prefabs/Enemies/EnemyCart_" + std::to_string(number));
    auto& cart = carts::CartBuilder::Build(scene(), t, {.position = at, .enemy = enemy, .withDriver = false});
    (enemy ? fight().enemy : fight().player) = cart;
    return cart;
  }
  support::FlagScope flags;
  int suddenDeaths = 0;
  engine::scene::Subscription subscription;
};

TEST_F(BattleTimerTest, CountdownAndSuddenDeathComeAtTheirTimes) {
  struct Case {
    bool boss, extended;
    float countdown, sudden;
  };
  // Sudden death follows the countdown by 5 seconds in each case; a boss delays both by 5, and the
  // extended setting by 10 more.
  for (Case c : {Case{false, false, 15, 20}, Case{true, false, 20, 25}, Case{true, true, 30, 35}}) {
    // Each case starts from a new set-up inside one test, in addition to the framework's own, so
    // SetUp and TearDown must bear being called repeatedly. The counter is not part of them and is
    // cleared by hand.
    SetUp();
    flags.Set<core::config::GeneralConfig>([&](auto& g) { g.ExtendBattleTimerForBoss = c.extended; });
    BattleTimer& t = Timer(c.boss);
    const Seen seen = Watch(t, c.sudden + 1);
    EXPECT_NEAR(seen.countdownAt, c.countdown, 0.05f) << c.boss << c.extended;
    EXPECT_EQ(seen.firstText, "00:05") << "the old design counts 5, 4, 3, 2, 1";
    EXPECT_NEAR(seen.suddenAt, c.sudden, 0.05f);
    EXPECT_EQ(suddenDeaths, 1) << "raised once";
    EXPECT_TRUE(holder().suddenTextOld->activeSelf());
    EXPECT_TRUE(walls(t).leftWall->activeSelf() && walls(t).rightWall->activeSelf());
    suddenDeaths = 0;
    TearDown();
  }
}

TEST_F(BattleTimerTest, TheStalemateLimitCountsDownToSuddenDeathAtAMinute) {
  BattleTimer& t = Timer();
  // Called after the timer is enabled, it replaces the usual 20 seconds with 60; the countdown
  // keeps its last five and so starts at 55.
  t.EnableStalemateLimit();
  const Seen seen = Watch(t, BattleTimer::kStalemateSeconds + 1);
  EXPECT_NEAR(seen.countdownAt, 55, 0.05f);
  EXPECT_EQ(seen.firstText, "00:05");
  EXPECT_NEAR(seen.suddenAt, 60, 0.05f);
  EXPECT_EQ(suddenDeaths, 1);
  EXPECT_TRUE(walls(t).leftWall->activeSelf() && walls(t).rightWall->activeSelf());
}

TEST_F(BattleTimerTest, TheNewDesignShowsAPlainNumber) {
  // The design is chosen before the timer is built.
  flags.Set<core::config::BattleTimerDesign>([](auto& d) { d.isEnabled = true; });
  BattleTimer& t = Timer();
  // The badges pop by their Rects' zoom, which is what the interface draws.
  const auto zoom = [](const engine::scene::Ref<Object>& o) { return o->Get<engine::ui::Rect>()->zoom; };
  // The countdown starts at 15, so this catches the badge 0.05 seconds into its pop. The next 0.45
  // seconds finish it, and 5 more reach 20.5, half a second into the banner.
  Run(15.05f);
  EXPECT_GT(zoom(holder().timerUI), 0);
  EXPECT_LT(zoom(holder().timerUI), 1) << "on its way in";
  Run(0.45f);
  EXPECT_TRUE(holder().timerUI->activeSelf());
  EXPECT_FLOAT_EQ(zoom(holder().timerUI), 1);
  EXPECT_FALSE(holder().timerUIOld->activeSelf());
  EXPECT_EQ(t.timerText->text, "5");
  Run(5);
  EXPECT_TRUE(holder().suddenText->activeSelf());
  EXPECT_FLOAT_EQ(zoom(holder().suddenText), 1);
  EXPECT_FLOAT_EQ(zoom(holder().timerUI), 0) << "the timer gives way to the banner";
  // The design is an argument here: false gives the old format even though the new one is switched
  // on.
  EXPECT_EQ(BattleTimer::CountdownText(3, false), "00:03");
}

TEST_F(BattleTimerTest, SlowMotionStretchesTheCountInRealTime) {
  BattleTimer& t = Timer();
  // At half speed, 20 real seconds are 10 on the timer, short of the 15 at which the countdown
  // starts. The scale belongs to the shared frame clock and is put back for later tests.
  engine::time::Frame().timeScale = 0.5f;
  Run(20);
  EXPECT_NEAR(t.currentTime, 10, 0.1f);
  EXPECT_FALSE(t.isDestroyStarted);
  engine::time::Frame().timeScale = 1;
}

TEST_F(BattleTimerTest, WallsRiseThenCloseAndAStopLeavesThemWhereTheyAre) {
  BattleTimer& t = Timer();
  Run(20.5f);  // half way up
  Object& left = *walls(t).leftWall;
  t.StopWalls();
  const glm::vec3 stopped = left.transform.localPosition;
  EXPECT_GT(stopped.y, walls(t).leftWallPos.y);
  EXPECT_LT(stopped.y, walls(t).yPosAtGoingUp);
  Run(3);
  EXPECT_EQ(left.transform.localPosition, stopped);

  // A new set-up gives walls that were never stopped; three seconds after sudden death at 20 they
  // stand fully closed.
  SetUp();
  BattleTimer& closing = Timer();
  Run(23);
  EXPECT_FLOAT_EQ(walls(closing).leftWall->transform.localPosition.x, DestroyingWalls::kClosedLeftX);
  EXPECT_FLOAT_EQ(walls(closing).rightWall->transform.localPosition.x, DestroyingWalls::kClosedRightX);
  EXPECT_FLOAT_EQ(walls(closing).rightWall->transform.localPosition.y, 3);
}

TEST_F(BattleTimerTest, TheWallsEndAStalemate) {
  Whole(3, {-2, -4}, false);
  Whole(5, {17, -4}, true);
  Run(0.1f);            // the carts start kinematic at their first frame
  // The riders are built without drivers and the fight starts with none, so a result can come only
  // from the walls.
  StartFight(nullptr);  // neither drives: nobody would ever win
  int results = 0;
  // Both outcomes add to one counter, so a win and a loss from the same closing would show as 2.
  fight().lose = [&] { ++results; };
  fight().winFight = [&] { ++results; };
  walls(Timer()).yPosAtGoingUp = 0;  // this ground lies 3 units below an arena's
  // 19 seconds end before sudden death at 20; 6 more give the walls time to rise and close.
  Run(19);
  EXPECT_EQ(results, 0);
  Run(6);
  EXPECT_EQ(results, 1) << "one rider died by a wall; the first death decides";
  EXPECT_EQ(fight().goType, carts::GameoverType::walls);
}

TEST_F(BattleTimerTest, AWallThatKilledARiderLeavesLaterPiecesWhole) {
  carts::Cart& them = Whole(5, {17, -4}, true);
  carts::Cart& me = Whole(3, {-2, -4}, false);
  Run(0.1f);
  StartFight(nullptr);
  Object& o = scene().Create("Wall");
  auto& wall = o.Add<Wall>();
  // The contact is made by hand with just the other body filled in, so no physics step is needed
  // and the order of touches is exact.
  auto touch = [&](carts::Piece& p) {
    engine::physics::Contact2D c;
    c.otherBody = p.object().Get<engine::physics::Body2D>();
    wall.OnContactEnter2D(c);
  };
  carts::Piece* wheel = me.wheels.front().Get();
  ASSERT_TRUE(wheel);
  touch(*them.seat);
  EXPECT_TRUE(wall.isTouched);
  touch(*wheel);
  EXPECT_TRUE(wheel->alive);
  // Clearing the mark left by the rider is the only change before the same wheel is touched again,
  // so its breaking proves that the mark had spared it.
  wall.ResetState();
  touch(*wheel);
  EXPECT_FALSE(wheel->alive) << "before any rider, a piece breaks at once";
}

}  // namespace
}  // namespace battle::match
