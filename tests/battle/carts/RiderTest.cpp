/*
 * Checks what kills a rider, who wins by it, and that one fight gives one result. Deaths are
 * caused by calling the rider's handlers directly or by moving a seat below the killing height.
 * Each ends in the fight's win or lose callback, which appends a word to a shared string.
 * Comparing that whole string therefore catches a missing result, a wrong one and a repeated one
 * alike.
 */
#include "battle/carts/Rider.h"

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/carts/Piece.h"
#include "core/config/FeatureManager.h"
#include "core/config/RemoteConfigsLoader.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"

namespace battle::carts {
namespace {

class RiderTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    player = &Blueprint(1, {0, 0});
    enemy = &Blueprint(1, {6, 0}, true);
    fight().lose = [this] { results += "lose "; };
    fight().winFight = [this] { results += "win "; };
    Run(0.05f);
  }
  static engine::physics::Contact2D Touch(engine::scene::Object& other) {
    engine::physics::Contact2D c;
    c.other = other.Get<engine::physics::Collider2D>();
    return c;
  }
  Rider& RiderOf(Cart& c) { return *c.seat->object().Get<Rider>(); }

  Cart* player = nullptr;
  Cart* enemy = nullptr;
  // Each word ends with a space, so two wins read "win win " and fail a comparison with "win ".
  std::string results;
};

TEST_F(RiderTest, AnOpposingWeaponKillsAndBreaksTheLosersWeaponsButABrokenOneDoesNot) {
  Piece& enemySword = *enemy->weapons[0];
  // Zero hit points alone make the sword harmless to the player. Its alive mark is not touched
  // here, so the check further down shows that losing the fight is what breaks it.
  enemySword.hp = 0;
  RiderOf(*player).OnContactEnter2D(Touch(enemySword.object()));
  EXPECT_EQ(results, "");

  RiderOf(*enemy).OnContactEnter2D(Touch(player->weapons[0]->object()));
  EXPECT_EQ(results, "win ");
  EXPECT_EQ(fight().goType, GameoverType::kill);
  EXPECT_FALSE(enemySword.alive);
  EXPECT_TRUE(player->weapons[0]->alive);
  Run(0.05f);
  // Impaled: the enemy seat now hangs on the player's sword.
  auto joints = enemy->seat->object().GetAll<engine::physics::FixedJoint2D>();
  // Exactly one joint means that the seat's earlier joints are gone and only the one to the sword
  // remains.
  ASSERT_EQ(joints.size(), 1u);
  EXPECT_EQ(joints[0]->connectedBody.Get(), player->weapons[0]->rb());
}

TEST_F(RiderTest, TheOwnWeaponKillsThePlayerOnlyWithTheFlag) {
  RiderOf(*player).OnContactEnter2D(Touch(player->weapons[0]->object()));
  EXPECT_EQ(results, "");
  // The same contact is repeated with nothing else changed, so the different outcome comes from
  // the flag.
  core::config::FeatureManager flags;  // killByOwnWeapon is on by default
  RiderOf(*player).OnContactEnter2D(Touch(player->weapons[0]->object()));
  EXPECT_EQ(results, "lose ");
  core::config::RemoteConfigsLoader::ResetToDefaults();
}

TEST_F(RiderTest, TheGroundKillsOnceAndLoosensTheSeat) {
  auto& ground = *scene().Find("Ground");
  RiderOf(*enemy).OnContactEnter2D(Touch(ground));
  EXPECT_EQ(results, "win ");
  EXPECT_EQ(fight().goType, GameoverType::ground);
  EXPECT_FALSE(enemy->seat->alive);
  Run(0.05f);
  EXPECT_TRUE(enemy->seat->object().GetAll<engine::physics::FixedJoint2D>().empty());
  // The seat is already dead, so a weapon touching it afterwards must not add a second win.
  RiderOf(*enemy).OnContactEnter2D(Touch(player->weapons[0]->object()));
  EXPECT_EQ(results, "win ");
}

// Whatever the order of deaths within one fight, the first result stands.
TEST_F(RiderTest, TheFirstResultOfAFightStands) {
  using Death = void (*)(Rider&, engine::scene::Object&);
  // Lambdas without captures convert to plain function pointers. They share one signature, so the
  // wall and the rocket simply ignore the ground they are given.
  const std::pair<const char*, Death> deaths[] = {
      {"ground", [](Rider& r, engine::scene::Object& g) { r.OnContactEnter2D(Touch(g)); }},
      {"wall", [](Rider& r, engine::scene::Object&) { r.DiyByWall(); }},
      {"rocket", [](Rider& r, engine::scene::Object&) { r.DieByRocket(); }},
  };
  // Three causes in both places give nine pairs, including the same cause twice. The enemy dies
  // first in each, so "win " is right throughout.
  for (auto& [firstName, first] : deaths)
    for (auto& [secondName, second] : deaths) {
      SCOPED_TRACE(std::string(firstName) + " then " + secondName);
      // Every pair needs a new fight, so the fixture is taken down and built again by hand. The
      // string belongs to the test object and outlives that, which is why it is cleared; the
      // ground is looked up again because the scene is new.
      TearDown();
      results.clear();
      SetUp();
      auto& ground = *scene().Find("Ground");
      first(RiderOf(*enemy), ground);
      second(RiderOf(*player), ground);
      EXPECT_EQ(results, "win ");
    }
}

TEST_F(RiderTest, DrowningDecidesOnlyWhileTheFightIsOnAndFarBelowTheSeatLeavesThePhysics) {
  fight().killingHeight = [] { return -20.0f; };
  state = GameState::win;
  // One unit below the limit with the fight already won: the rider is marked as drowned, but no
  // loss is reported, not even once play resumes below.
  player->seat->transform().SetPosition({0, -21, 0});
  Run(0.05f);
  EXPECT_TRUE(RiderOf(*player).drown);
  EXPECT_EQ(results, "");
  state = GameState::play;
  // Seven units below the limit, against one for the player, is far enough for the seat to leave
  // the simulation as well.
  enemy->seat->transform().SetPosition({6, -27, 0});
  Run(0.05f);
  EXPECT_EQ(results, "win ");
  EXPECT_EQ(fight().goType, GameoverType::water);
  EXPECT_FALSE(enemy->seat->rb()->Simulated());
  EXPECT_TRUE(player->seat->rb()->Simulated());
}

}  // namespace
}  // namespace battle::carts
