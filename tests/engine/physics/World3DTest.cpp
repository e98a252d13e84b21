/*
 * Steps 3D bodies through the scene's World3D and checks where they come to rest, what velocity a
 * push gives them and how a fixed joint carries them. Bodies advance in fixed steps of 0.02 s and
 * are read back through the object's transform or the body's velocity. The base fixture supplies
 * the scene, but its Run steps the 2D world, so these tests use Run3.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Body3D.h"
#include "engine/physics/FixedJoint3D.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/World3D.h"

namespace physics_test {
namespace {

class World3DTest : public PhysicsTest {
 protected:
  World3D& world3() { return scene().Service<World3D>(); }
  Object& Body(glm::vec3 at, BodyDef3D def = {}) {
    Object& o = scene().Create("Body");
    o.transform.localPosition = at;
    o.Add<Body3D>(def);
    return o;
  }
  void Run3(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) world3().Step(0.02f);
  }
};

TEST_F(World3DTest, DebrisFallsAndRestsOnTheFloorTumbling) {
  Body({0, -0.5f, 0}, {.type = BodyType::static_, .size = {20, 1, 20}});
  Object& cube = Body({0, 3, 0}, {.size = {0.4f, 0.4f, 0.4f}});
  // Tilted about a diagonal, the cube meets the floor with a corner first and has to roll over
  // onto a face.
  cube.transform.localRotation = glm::angleAxis(0.6f, glm::normalize(glm::vec3(1, 0, 1)));
  Object& ball = Body({2, 2, 0}, {.shape = Shape3D::sphere, .radius = 0.3f});
  Run3(3);
  EXPECT_NEAR(cube.transform.Position().y, 0.2f, 0.02f);
  EXPECT_NEAR(ball.transform.Position().y, 0.3f, 0.02f);
  // Landed on a face: one of its axes points straight up.
  const glm::mat3 r = glm::mat3_cast(cube.transform.Rotation());
  // The columns of r are the cube's own axes in world space. The absolute value accepts any of the
  // six faces as the one it landed on.
  const float up = std::max({std::abs(r[0].y), std::abs(r[1].y), std::abs(r[2].y)});
  EXPECT_NEAR(up, 1, 0.01f);
}

TEST_F(World3DTest, ExplosionFallsOffLinearlyAndLifts) {
  struct Case {
    glm::vec3 at;
    float upward;
    // The impulse falls off as 1 - distance / radius: at distance 1 it is 10 * (1 - 1/4) = 7.5, at
    // 3 it is 2.5, at 5 nothing. An upward value of 2 lowers the point the push comes from, not
    // the distance used for the falloff: 10 * (1 - 2/4) = 5 along (2, 2, 0), so 5 * 0.7071 on x
    // and on y.
    glm::vec3 velocity;
  };
  // Force 10 as an impulse on 1 kg at the origin, radius 4, no gravity.
  const Case cases[] = {
      {{1, 0, 0}, 0, {7.5f, 0, 0}},
      {{0, 0, -3}, 0, {0, 0, -2.5f}},
      {{5, 0, 0}, 0, {0, 0, 0}},
      {{2, 0, 0}, 2, {5 * 0.70710678f, 5 * 0.70710678f, 0}},
  };
  for (const Case& c : cases) {
    SetUp();
    world3().settings.gravity = {0, 0, 0};
    Object& o = Body(c.at, {.shape = Shape3D::sphere, .radius = 0.2f});
    world3().Step(0.02f);
    o.Get<Body3D>()->AddExplosionForce(10, {0, 0, 0}, 4, c.upward, ForceMode3D::impulse);
    const glm::vec3 v = o.Get<Body3D>()->Velocity();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[i], c.velocity[i], 1e-3f) << c.at.x << " axis " << i;
  }
}

TEST_F(World3DTest, AForceLastsTheWholeStep) {
  Object& o = Body({0, 5, 0}, {.mass = 2});
  // Exactly the body's weight, so the first step leaves it at rest. The force is spent after that
  // step, and the second adds one step of gravity, -0.1962.
  o.Get<Body3D>()->AddForce({0, 9.81f * 2, 0});
  world3().Step(0.02f);
  EXPECT_NEAR(o.Get<Body3D>()->Velocity().y, 0, 1e-4f);
  world3().Step(0.02f);
  EXPECT_NEAR(o.Get<Body3D>()->Velocity().y, -9.81f * 0.02f, 1e-3f);
}

TEST_F(World3DTest, FixedJointHangsABodyFromAMovingKinematicPoint) {
  Object& point = Body({0, 5, 0}, {.type = BodyType::kinematic, .shape = Shape3D::sphere, .radius = 0.05f});
  Object& limb = Body({0, 4, 0}, {.shape = Shape3D::capsule, .radius = 0.2f, .height = 1.5f});
  limb.Add<FixedJoint3D>(point.Get<Body3D>());
  ASSERT_TRUE(limb.Get<FixedJoint3D>()->Connected());
  for (int i = 0; i < 100; ++i) {
    point.transform.localPosition.x = 0.02f * i;  // the weapon carries the point along
    world3().Step(0.02f);
  }
  // The last i is 99, so the point ends at 0.02 * 99 = 1.98, and the limb keeps its starting
  // offset of 1 below it.
  EXPECT_NEAR(limb.transform.Position().x, 1.98f, 0.1f);
  EXPECT_NEAR(limb.transform.Position().y, 4, 0.1f);
  // Losing what it hangs from lets it fall, safely.
  point.Destroy();
  // Stepped before EndFrame on purpose: the joint must already let go while the destroyed point
  // awaits the end of the frame. Half a second of falling only reaches about y = 2.8, so the
  // second run is needed to pass below 2.
  Run3(0.5f);
  EXPECT_FALSE(limb.Get<FixedJoint3D>()->Connected());
  EndFrame();
  Run3(0.5f);
  EXPECT_LT(limb.transform.Position().y, 2);
}

}  // namespace
}  // namespace physics_test
