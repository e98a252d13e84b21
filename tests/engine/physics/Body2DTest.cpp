/*
 * Builds small 2D scenes, steps the physics world and checks that bodies, colliders and object
 * transforms stay in agreement. Control passes both ways: tests move transforms and expect the
 * shapes to follow, or drive bodies and expect the transforms to be written back. Tests that go
 * through several cases call SetUp again to start over. Most expected values follow from gravity
 * of 9.81 and steps of 0.02 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using Body2DTest = PhysicsTest;

// The first matrix column is the object's x axis in the world, parents included. Under a parent
// mirrored in x an unturned object already reads as a half turn, so callers compare with a
// starting angle.
float WorldAngleOfX(const Object& o) {
  const glm::mat4 m = o.transform.WorldMatrix();
  return glm::degrees(std::atan2(m[0].y, m[0].x));
}

TEST_F(Body2DTest, AForceActsOverTheWholeStepAndIsThenCleared) {
  Object& o = Piece({0, 0});
  Body2D& body = *o.Get<Body2D>();
  body.AddForce({0, 9.81f * body.Mass()});  // cancels gravity, if it lasts all eight substeps
  world().Step(0.02f);
  EXPECT_NEAR(body.Velocity().y, 0, 1e-4f);
  world().Step(0.02f);
  // With the force gone, one step of gravity alone gives 9.81 · 0.02 = 0.196 units/s downwards.
  EXPECT_NEAR(body.Velocity().y, -9.81f * 0.02f, 1e-4f);
}

TEST_F(Body2DTest, MassAndInertiaMultiplierSurviveTypeChanges) {
  // Starts out kinematic, so the mass and the multiplier have to be remembered until the body
  // turns dynamic.
  Object& o = Piece({0, 0}, {.type = BodyType::kinematic, .mass = 0.1f, .inertiaMultiplier = 100});
  Body2D& body = *o.Get<Body2D>();
  body.SetType(BodyType::dynamic);
  // A disc has inertia ½ · m · r², here 0.006125 for 0.1 kg and radius 0.35; the multiplier raises
  // it to 0.6125.
  const float disc = 0.5f * 0.1f * 0.35f * 0.35f;
  EXPECT_NEAR(body.Mass(), 0.1f, 1e-6f);
  EXPECT_NEAR(body.Inertia(), 100 * disc, 1e-4f);
  body.SetType(BodyType::kinematic);
  body.SetType(BodyType::dynamic);
  // Setting the rotation lock must not bring back the plain inertia either.
  body.SetFixedRotation(false);
  EXPECT_NEAR(body.Inertia(), 100 * disc, 1e-4f);
}

TEST_F(Body2DTest, ShapesFollowScaleAndMirroring) {
  struct Case {
    glm::vec3 parentScale, scale;
    Shape2D shape;
    glm::vec2 inside, outside;
  };
  // The wedge lies wholly on the side of positive x, so mirroring it swaps the inside and outside
  // points. A symmetric shape would not show the difference.
  const std::vector<glm::vec2> wedge{{0, 0}, {2, 0}, {0, 1}};
  // Parent and own scale multiply, so two mirrorings cancel. The circle of radius 1 at scale 2
  // reaches 2, between 1.9 and 2.1; the box at scale (-1, 3) has half sizes 0.5 and 1.5, which
  // keeps 1.4 up inside and 0.6 across outside.
  const Case cases[] = {
      {{1, 1, 1}, {1, 1, 1}, Shape2D::polygon, {1.5f, 0.1f}, {-1.5f, 0.1f}},
      {{1, 1, 1}, {-1, 1, 1}, Shape2D::polygon, {-1.5f, 0.1f}, {1.5f, 0.1f}},
      {{-1, 1, 1}, {1, 1, 1}, Shape2D::polygon, {-1.5f, 0.1f}, {1.5f, 0.1f}},
      {{-1, 1, 1}, {-1, 1, 1}, Shape2D::polygon, {1.5f, 0.1f}, {-1.5f, 0.1f}},
      {{1, 1, 1}, {2, 2, 1}, Shape2D::circle, {0, 1.9f}, {0, 2.1f}},
      {{1, 1, 1}, {-1, 3, 1}, Shape2D::box, {0, 1.4f}, {0.6f, 0}},
  };
  for (const Case& c : cases) {
    SetUp();
    Object& cart = scene().Create("Cart");
    cart.transform.localScale = c.parentScale;
    Object& o = scene().Create("Part", &cart);
    o.transform.localScale = c.scale;
    o.Add<Body2D>(BodyDef2D{.type = BodyType::static_});
    auto& col = o.Add<Collider2D>(ColliderDef2D{.shape = c.shape, .radius = 1, .points = wedge});
    EXPECT_TRUE(col.OverlapPoint(c.inside)) << c.inside.x << "," << c.inside.y;
    EXPECT_FALSE(col.OverlapPoint(c.outside)) << c.outside.x << "," << c.outside.y;
    // No step has run yet, so world queries must find a collider that was only just added.
    EXPECT_EQ(world().OverlapPoint(c.inside), &col);
  }
}

TEST_F(Body2DTest, RotationWrittenBackMatchesTheBodyUnderAMirroredParent) {
  for (float parentX : {1.0f, -1.0f}) {
    SetUp();
    Object& cart = scene().Create("Cart");
    cart.transform.localScale = {parentX, 1, 1};
    Object& o = scene().Create("Part", &cart);
    o.transform.localPosition = {1, 2, 0.5f};
    o.Add<Body2D>(BodyDef2D{.gravityScale = 0});
    o.Add<Collider2D>(ColliderDef2D{.shape = Shape2D::box});
    Body2D& body = *o.Get<Body2D>();
    const float start = WorldAngleOfX(o);
    body.SetAngularVelocity(90);
    body.SetVelocity({1, 0});
    Run(0.5f);
    // 90 degrees/s for 0.5 s is 45. The remainder brings the difference into -180 to 180: a turn
    // from 180 to -135 reads as -315 and becomes 45.
    EXPECT_NEAR(std::remainder(WorldAngleOfX(o) - start, 360.0f), 45, 0.1f) << parentX;
    // The object starts at x = 1, or -1 under the mirrored parent, and moves 0.5 in world space
    // either way.
    EXPECT_NEAR(o.transform.Position().x, parentX * 1 + 0.5f, 1e-3f) << parentX;
    // The simulation is flat, so writing a position back must leave the depth alone.
    EXPECT_FLOAT_EQ(o.transform.Position().z, 0.5f);
    // A point of the shape stays where the drawn object has it.
    const glm::vec3 corner = o.transform.TransformPoint({0.45f, 0.45f, 0});
    EXPECT_TRUE(o.Get<Collider2D>()->OverlapPoint({corner.x, corner.y})) << parentX;
  }
}

TEST_F(Body2DTest, TransformMovesTeleportAndKinematicMovesPush) {
  Object& o = Piece({0, 0}, {.type = BodyType::kinematic});
  Body2D& body = *o.Get<Body2D>();
  // Writing the transform places the body there outright at the next step.
  o.transform.localPosition = {5, 1, 0};
  world().Step(0.02f);
  EXPECT_EQ(body.Position(), glm::vec2(5, 1));
  Object& ball = Piece({6, 1}, {.gravityScale = 0});
  // The discs, each of radius 0.35, stand 0.3 apart, and this move covers 0.5 in one step, so the
  // ball has to be struck.
  body.MovePosition({5.5f, 1});
  world().Step(0.02f);
  EXPECT_NEAR(body.Position().x, 5.5f, 1e-4f);
  // The speed needed to reach the target lasts for that step only, yet the ball keeps the push it
  // got.
  EXPECT_EQ(body.Velocity(), glm::vec2(0, 0));
  EXPECT_GT(ball.Get<Body2D>()->Velocity().x, 1);
}

TEST_F(Body2DTest, UnsimulatedAndWeightlessBodiesStayPut) {
  Object& off = Piece({0, 5}, {.simulated = false});
  Object& floating = Piece({3, 5}, {.gravityScale = 0});
  Run(0.5f);
  EXPECT_EQ(off.transform.Position().y, 5);
  EXPECT_EQ(floating.transform.Position().y, 5);
  // A body that is not simulated is hidden from queries as well.
  EXPECT_EQ(world().OverlapPoint({0, 5}), nullptr);
  off.Get<Body2D>()->SetSimulated(true);
  Run(0.5f);
  // Half a second of free fall is over 1.2 units, which takes the piece from 5 to below 4.
  EXPECT_LT(off.transform.Position().y, 4);
}

TEST_F(Body2DTest, SpeedCapsHoldPerStep) {
  world().settings.maxTranslationPerStep = 1;  // 50 units/s at 0.02 s
  world().settings.maxRotationPerStep = 36;    // 1800 degrees/s
  Object& o = Piece({0, 0}, {.gravityScale = 0});
  Body2D& body = *o.Get<Body2D>();
  // The speed is 500, ten times the cap; it must shrink to (30, 40), keeping its direction.
  body.SetVelocity({300, 400});
  body.SetAngularVelocity(-5000);
  world().Step(0.02f);
  EXPECT_NEAR(glm::length(body.Velocity()), 50, 1e-2f);
  EXPECT_NEAR(body.Velocity().x / body.Velocity().y, 0.75f, 1e-4f);
  EXPECT_NEAR(body.AngularVelocity(), -1800, 0.5f);
}

TEST_F(Body2DTest, ContinuousProjectileDoesNotPassAThinMovingPlate) {
  Object& plate = scene().Create("Plate");
  plate.transform.localPosition = {5, 0, 0};
  plate.Add<Body2D>(BodyDef2D{.gravityScale = 0});
  plate.Add<Collider2D>(ColliderDef2D{.shape = Shape2D::box, .size = {0.05f, 3}, .density = 50});
  // At 400 units/s the shot covers 8 units per step, and a full unit in each of eight substeps,
  // against a plate only 0.05 thick.
  Object& shot = Piece({0, 0}, {.mass = 0.05f, .gravityScale = 0, .continuous = true}, 0.05f);
  shot.Get<Body2D>()->SetVelocity({400, 0});
  Run(0.1f);
  EXPECT_LT(shot.transform.Position().x, plate.transform.Position().x);
  EXPECT_GT(plate.Get<Body2D>()->Velocity().x, 0);
}

TEST_F(Body2DTest, QueriesHonourTheLayerMask) {
  Ground();
  Object& a = Piece({0, 5}, {.type = BodyType::static_});
  a.layer = 3;
  Object& b = Piece({1, 5}, {.type = BodyType::static_});
  b.layer = 4;
  world().Step(0.02f);
  // The circle spans x from 0.2 to 0.8; the pieces reach 0.35 from the left and 0.65 from the
  // right, so it overlaps both.
  EXPECT_EQ(world().OverlapCircle({0.5f, 5}, 0.3f).size(), 2u);
  const auto only4 = world().OverlapCircle({0.5f, 5}, 0.3f, 1u << 4);
  ASSERT_EQ(only4.size(), 1u);
  EXPECT_EQ(&only4[0]->object(), &b);
  EXPECT_TRUE(world().OverlapCircle({0.5f, 7}, 0.3f).empty());
  // The ray crosses the piece on layer 3 first and must ignore it. The one on layer 4 is centred 6
  // away, less its radius.
  const auto hit = world().Raycast({-5, 5}, {1, 0}, 20, 1u << 4);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 6 - 0.35f, 1e-3f);
  EXPECT_NEAR(hit->normal.x, -1, 1e-3f);
  // With a length of 4 the ray ends at x = -1, short of the first piece's edge at -0.35.
  EXPECT_FALSE(world().Raycast({-5, 5}, {1, 0}, 4));
}

// A cart-like scene: a welded beam on wheels rolling down a slope into loose pieces.
std::vector<glm::vec3> Simulate(Scene& scene, World2D& world) {
  // Filled in order of creation, so the results of two runs can be compared index by index.
  std::vector<Object*> all;
  Object& slope = scene.Create("Slope");
  slope.transform.SetAngleZ(-10);
  slope.Add<Collider2D>(ColliderDef2D{.shape = Shape2D::box, .size = {100, 1}});
  Body2D* previous = nullptr;
  for (int i = 0; i < 10; ++i) {
    Object& o = scene.Create("Piece");
    o.transform.localPosition = {0.6f * i, 3, 0};
    auto& body = o.Add<Body2D>(BodyDef2D{.mass = 0.1f, .inertiaMultiplier = kWeldedInertiaMultiplier});
    o.Add<Collider2D>(ColliderDef2D{.radius = 0.35f});
    // Each piece is welded to the one before it; the first has nothing to join.
    if (previous) o.Add<FixedJoint2D>(previous);
    previous = &body;
    all.push_back(&o);
  }
  for (int i = 0; i < 10; ++i) {
    Object& o = scene.Create("Loose");
    o.transform.localPosition = {12 + 0.3f * i, 1 + 0.8f * i, 0};
    o.Add<Body2D>();
    o.Add<Collider2D>(ColliderDef2D{.shape = Shape2D::box, .size = {0.5f, 0.5f}});
    all.push_back(&o);
  }
  for (int i = 0; i < 200; ++i) world.Step(0.02f);
  std::vector<glm::vec3> out;
  for (auto* o : all) out.push_back(o->transform.Position());
  return out;
}

TEST_F(Body2DTest, SameStepsGiveTheSamePositions) {
  const auto first = Simulate(scene(), world());
  SetUp();
  const auto second = Simulate(scene(), world());
  ASSERT_EQ(first.size(), second.size());
  // Compared exactly, without tolerance: even a small difference in contact order or rounding
  // would grow over 200 steps.
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
  EXPECT_NE(first[0], glm::vec3(0, 3, 0));  // it did move
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

TEST_F(Body2DTest, AnObjectMovedWhileInactiveTakesItsColliderAlong) {
  Object& o = Piece({0, 0}, {.type = BodyType::kinematic});
  o.SetActive(false);
  o.transform.SetPosition({-15, -12, 0});
  o.SetActive(true);
  world().Step(0.02f);
  const auto* collider = o.Get<Collider2D>();
  EXPECT_TRUE(collider->OverlapPoint({-15, -12}));
  // This is twice the move, where the shape would be if both the body and the collider's offset
  // had taken it up.
  EXPECT_FALSE(collider->OverlapPoint({-30, -24})) << "not offset by the move a second time";
}

TEST_F(Body2DTest, AMovedStaticColliderCollidesWhereItNowStands) {
  // A wall under a moving parent (a sinking gate, a lift) and one moved and turned directly.
  Object& parent = scene().Create("Gate");
  Object& wall = parent.CreateChild("Wall");
  // The wall has no Body2D of its own and stands still in the simulation.
  wall.Add<Collider2D>(ColliderDef2D{.shape = Shape2D::box, .size = {1, 4}});
  Object& ground = Ground();
  world().Step(0.02f);
  // Only the parent moves. The wall's local transform stays the same, so the change must be
  // noticed through its world position.
  parent.transform.SetPosition({0, -20, 0});
  ground.transform.SetPosition({10, -5.5f, 0});
  ground.transform.SetLocalAngleZ(90);
  world().Step(0.02f);
  const auto* w = wall.Get<Collider2D>();
  EXPECT_TRUE(w->OverlapPoint({0, -20}));
  EXPECT_FALSE(w->OverlapPoint({0, 0})) << "nothing bars the old place";
  const auto* g = ground.Get<Collider2D>();
  // Upright and centred at y = -5.5, the ground spans -105.5 to 94.5 and so holds this point; the
  // next one lies where only the flat ground would reach.
  EXPECT_TRUE(g->OverlapPoint({10, 40})) << "turned upright, 200 long";
  EXPECT_FALSE(g->OverlapPoint({40, -5.5f}));

  // A piece dropped where the wall used to stand falls through; one over its new place lands on it.
  Object& through = Piece({0, 3});
  Object& onTop = Piece({0, -15});
  Run(2.5f);
  EXPECT_LT(through.transform.Position().y, -10);
  // The wall is 4 tall around y = -20, so its top is at -18 and a piece of radius 0.35 rests at
  // -17.65.
  EXPECT_NEAR(onTop.transform.Position().y, -17.65f, 0.1f);
}

}  // namespace
}  // namespace physics_test
