/*
 * Checks the arena parts that change a fight: circular and alternating gravity, elevators, a
 * bobbing ship, the killing floor, physics settings and breakable walls. Pure formulas are called
 * directly, while timed parts are added to a fixture scene and stepped with Run in frames of 1/60
 * s. The fixture's state variable decides whether a part sees a fight; it starts as play, so a
 * test that needs the time before or after a fight sets it itself. Expected values follow from
 * elapsed time, so changing a Run length or a part's speed moves what the next check sees.
 */
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/arena/ABtestPhysicsSettings.h"
#include "battle/arena/CustomCircularGravity.h"
#include "battle/arena/DestructibleWall.h"
#include "battle/arena/ElevatorPlatform.h"
#include "battle/arena/GravityToggler.h"
#include "battle/arena/KillingFloorPositioner.h"
#include "battle/arena/ShipRock.h"
#include "battle/match/Arena.h"
#include "core/config/RemoteConfigs.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/World3D.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "support/LogCapture.h"

namespace battle::arena {
namespace {

using engine::scene::Object;
namespace ph = engine::physics;

class ArenaModifiersTest : public BattleFixture {
 protected:
  // The body is kinematic, so gravity does not move it and a height change comes from the
  // component under test.
  Object& Platform(glm::vec2 at) {
    Object& o = scene().Create("Platform");
    o.transform.localPosition = {at, 0};
    o.Add<ph::Body2D>(ph::BodyDef2D{.type = ph::BodyType::kinematic});
    o.Add<ph::Collider2D>(ph::ColliderDef2D{.shape = ph::Shape2D::box, .size = {4, 0.5f}});
    return o;
  }
  // Read afresh from the scene's 2D world on each call, so checks before and after a Run can
  // differ.
  glm::vec2 gravity() { return scene().Service<ph::World2D>().settings.gravity; }
};

TEST_F(ArenaModifiersTest, RingGravityPullsTowardTheCircle) {
  const glm::vec2 c{0, 0};
  // The arguments are position, centre, radius, acceleration and mass. At the centre the direction
  // outward has zero length, so the result must be a plain zero and not the NaN of a normalised
  // zero vector.
  EXPECT_EQ(CustomCircularGravity::RingForce(c, c, 5, 9.81f, 2), glm::vec2(0))
      << "no direction at the centre";
  EXPECT_EQ(CustomCircularGravity::RingForce({5, 0}, c, 5, 9.81f, 2), glm::vec2(0)) << "none on the ring";
  const glm::vec2 inside = CustomCircularGravity::RingForce({2, 0}, c, 5, 9.81f, 2);
  // Mass 2 times 9.81 gives 19.62, positive x because the ring at radius 5 lies further out than x
  // = 2.
  EXPECT_NEAR(inside.x, 19.62f, 1e-4f) << "pushed out with the acceleration times the mass";
  EXPECT_GT(CustomCircularGravity::RingForce({0, -8}, c, 5, 9.81f, 1).y, 0) << "below the ring: pulled up";
  EXPECT_LT(CustomCircularGravity::RingForce({0, 8}, c, 5, 9.81f, 1).y, 0) << "outside: pulled back in";
}

// An arena is built while the player draws, with the enemy hidden; its modifiers start only when the fight
// shows it, so the ring pulls both carts and the drawing keeps its gravity.
TEST_F(ArenaModifiersTest, ARingArenaPullsBothCartsOnceTheFightShowsIt) {
  carts::Cart& enemy = Blueprint(2, {17, 0}, true);
  // Hidden before the arena is built, as in the drawing phase; the count of two carts below is
  // reached only after it is shown again.
  enemy.object().SetActive(false);
  Blueprint(1, {-2, 0});
  match::Arena& arena = match::BuildArena(scene(), "arenas/ring.json", {0, 0, 0});
  Run(0.1f);
  EXPECT_NE(gravity(), glm::vec2(0)) << "the hidden ring leaves the drawing's gravity alone";
  arena.Activate();
  enemy.object().SetActive(true);
  Run(0.1f);
  auto* ring = scene().FindComponent<CustomCircularGravity>();
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->carts.size(), 2u);
  // The world's own gravity must be zero by now, or carts would feel a constant downward pull on
  // top of the ring's force.
  EXPECT_EQ(gravity(), glm::vec2(0));
}

TEST_F(ArenaModifiersTest, GravityAlternatesAndHoldsItsTargetThreeSecondsInFive) {
  scene().Create("Toggler").Add<GravityToggler>();
  // The first 2 s ease to -2, which then holds until 5 s. The next 2 s ease to -15, reached at 7
  // s, so the samples at 2.1, 5.2 and 7.2 s fall in a hold, an ease and a hold.
  Run(2.1f);
  EXPECT_NEAR(gravity().y, -2, 0.01f);
  Run(3.1f);  // 5.2 s: switched to high, easing
  EXPECT_GT(gravity().y, -15);
  EXPECT_LT(gravity().y, -2);
  Run(2);  // 7.2 s
  EXPECT_NEAR(gravity().y, -15, 0.01f);
  // Only the 2D world alternates; 3D physics keeps its ordinary gravity.
  EXPECT_EQ(scene().Service<ph::World3D>().settings.gravity, glm::vec3(0, -9.81f, 0));
}

TEST_F(ArenaModifiersTest, ElevatorRisesToItsRangeOnlyDuringTheFightAndRestsAtTheBottomBefore) {
  Object& o = Platform({5, -3});
  auto& e = o.Add<ElevatorPlatform>();
  // Equal ends make the wait exactly 0.5 s, which the timing below relies on.
  e.waitTimeRange = {0.5f, 0.5f};
  e.speed = 4;
  state = carts::GameState::draw;
  // These 3 s are longer than the whole wait and rise, so a platform that ignored the state would
  // have left -3.
  Run(3);
  EXPECT_NEAR(o.transform.Position().y, -3, 0.01f);
  state = carts::GameState::play;
  // From -3 to 5 is 8 units, 2 s at speed 4. With the wait that makes 2.5 s, so the check lands
  // 0.2 s into the rest at the top.
  Run(2.7f);  // 0.5 s of wait, 2 s up, then 0.5 s at the top
  EXPECT_NEAR(o.transform.Position().y, 5, 0.01f) << "maxYrange (5, 5) always reaches height 5";
  state = carts::GameState::win;
  // Compared exactly afterwards: once the state leaves play the platform must not move at all, not
  // even the rest of a step.
  const float frozen = o.transform.Position().y;
  Run(1);
  EXPECT_EQ(o.transform.Position().y, frozen);
}

TEST_F(ArenaModifiersTest, ShipBobsAboutItsStartOnlyInTheFight) {
  Object& o = Platform({5, -3});
  auto& ship = o.Add<ShipRock>();
  // The frequency is in radians a second, so the 120 frames below, 2 s, cover one full cycle and
  // meet both the crest and the trough, 0.5 either side of -3.
  ship.bobFrequency = 3.14159f;  // half a turn a second
  float lowest = 0, highest = -100;
  for (int i = 0; i < 120; ++i) {
    Run(1 / 60.0f);
    lowest = std::min(lowest, o.transform.Position().y);
    highest = std::max(highest, o.transform.Position().y);
  }
  EXPECT_NEAR(highest, -2.5f, 0.05f);
  EXPECT_NEAR(lowest, -3.5f, 0.05f);
  state = carts::GameState::gameover;
  // Leaving the fight puts the ship back at its starting height instead of freezing it mid-bob.
  Run(0.1f);
  EXPECT_NEAR(o.transform.Position().y, -3, 0.01f);
}

TEST_F(ArenaModifiersTest, KillingFloorWithoutAnArenaKeepsTheDefaultWaterLine) {
  scene().Create("Floor").Add<KillingFloorPositioner>();
  Run(0.05f);
  EXPECT_FLOAT_EQ(engine::render::ShaderGlobals::GetGlobalFloat("killingPlaneY"),
                  KillingFloorPositioner::kNoPlaneY);
}

TEST_F(ArenaModifiersTest, PhysicsSettingsTakeTheSpeedCapsAndRefuseAStepCountOrCapOfZero) {
  auto& settings = scene().Create("Physics").Add<ABtestPhysicsSettings>();
  core::config::PhysicsConfig c;
  c.MaxTranslationSpeed = 40;
  c.MaxRotationSpeed = 90;
  c.VelocityIterations = 9;
  // Zero and a negative step are both refused. Each pass has its own log capture, so the message
  // of the first cannot satisfy the second.
  for (float bad : {0.0f, -0.01f}) {
    c.fixedTimestep = bad;
    support::LogCapture log;
    EXPECT_FALSE(settings.Apply(c));
    EXPECT_TRUE(log.Contains("fixedTimestep"));
    EXPECT_FLOAT_EQ(engine::time::Frame().fixedDeltaTime, 0.02f);
  }
  // A refused timestep does not discard the rest of the config: the caps and iterations are
  // already in place though Apply returned false. The reference also shows what the second Apply
  // leaves.
  const auto& world = scene().Service<ph::World2D>().settings;
  EXPECT_EQ(world.maxTranslationPerStep, 40);
  EXPECT_EQ(world.maxRotationPerStep, 90);
  EXPECT_EQ(world.velocityIterations, 9);

  // No solver pass, a speed cap of nothing or gravity pulling up would leave a fight that never moves
  // or never ends.
  c.fixedTimestep = 0.02f;
  c.VelocityIterations = 0;
  c.PositionIterations = -1;
  c.MaxTranslationSpeed = 0;
  c.MaxRotationSpeed = -5;
  c.gravityY = 1000;
  support::LogCapture log;
  // Apply still succeeds here, because the timestep is valid; each other bad value is reported by
  // name and the earlier setting stays, such as 9 velocity iterations rather than 0.
  EXPECT_TRUE(settings.Apply(c));
  EXPECT_LT(world.gravity.y, 0);
  for (const char* name :
       {"gravityY", "VelocityIterations", "PositionIterations", "MaxTranslationSpeed", "MaxRotationSpeed"})
    EXPECT_TRUE(log.Contains(name)) << name;
  EXPECT_EQ(world.velocityIterations, 9);
  EXPECT_EQ(world.positionIterations, 15);
  EXPECT_EQ(world.maxTranslationPerStep, 40);
  EXPECT_EQ(world.maxRotationPerStep, 90);
}

TEST_F(ArenaModifiersTest, WallFragmentsBurstByDistanceAndRadiality) {
  DestructibleWall& wall = scene().Create("Wall").Add<DestructibleWall>();
  const glm::vec2 point{0, 0}, along{1, 0};
  // On the impact point a fragment gets the full 500, one unit behind it half of that. Only
  // lengths are compared, since the direction depends on radiality.
  EXPECT_NEAR(glm::length(wall.FragmentImpulse({0, 0, 0}, point, along)), 500, 1e-3f);
  EXPECT_NEAR(glm::length(wall.FragmentImpulse({0, 0, 1}, point, along)), 250, 1e-3f);
  wall.radiality = 0;
  // With radiality 0 the whole 250 goes along the hit; the 5 units of height neither turn it nor
  // reduce it.
  EXPECT_NEAR(wall.FragmentImpulse({0, 5, 1}, point, along).x, 250, 1e-3f) << "along the impact";
  wall.radiality = 1;
  const glm::vec3 out = wall.FragmentImpulse({0, 0, 1}, point, along);
  EXPECT_NEAR(out.x, 0, 1e-4f);
  EXPECT_NEAR(out.z, 250, 1e-3f) << "straight away from the impact point";
}

TEST_F(ArenaModifiersTest, WallBreaksOnTheHitThatTakesItToZero) {
  Object& o = scene().Create("Wall");
  o.Add<ph::Collider2D>(ph::ColliderDef2D{.shape = ph::Shape2D::box, .size = {1, 4}});
  auto& wall = o.Add<DestructibleWall>();
  wall.wholeWall = o.CreateChild("Whole");
  Run(0.05f);
  ph::Contact2D hit;
  hit.normalImpulse = 9.9f;
  // The contact is handed in directly, 0.05 s after the start, so damage is tested without
  // depending on a simulated collision.
  wall.OnContactEnter2D(hit);
  EXPECT_FLOAT_EQ(wall.currentHP, 100) << "the collider wakes after 0.1 s";
  Run(0.1f);
  int destroyed = 0;
  auto sub = wall.OnWallDestroyed.Subscribe([&] { ++destroyed; });
  wall.OnContactEnter2D(hit);
  EXPECT_NEAR(wall.currentHP, 90.1f, 1e-4f);
  // Damage equals the impulse: 90.1 - 95 leaves -4.9, which breaks the wall.
  hit.normalImpulse = 95;
  wall.OnContactEnter2D(hit);
  EXPECT_TRUE(wall.broken());
  EXPECT_LT(wall.currentHP, 0) << "a hit larger than what is left leaves a negative value";
  EXPECT_FALSE(wall.wholeWall->activeSelf());
  // A hit on a wall already broken must not announce the destruction again.
  wall.OnContactEnter2D(hit);
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace battle::arena
