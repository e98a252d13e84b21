#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Body3D.h"
#include "engine/physics/ConeTwistJoint3D.h"
#include "engine/physics/HingeJoint3D.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/World3D.h"

namespace physics_test {
namespace {

using engine::physics::ConeTwistJoint3D;
using engine::physics::HingeJoint3D;

// A fixed point at the origin and a unit rod hanging from it sideways (its centre at x = 0.5), as a
// shoulder with its arm held out; gravity pulls the rod down about the joint.
class Joints3DTest : public PhysicsTest {
 protected:
  World3D& world3() { return scene().Service<World3D>(); }
  Object& Point() {
    Object& o = scene().Create("Point");
    o.Add<Body3D>(BodyDef3D{.type = BodyType::kinematic, .shape = Shape3D::sphere, .radius = 0.02f});
    return o;
  }
  Object& Rod() {
    Object& o = scene().Create("Rod");
    o.transform.localPosition = {0.5f, 0, 0};
    o.transform.localRotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1));  // y along +x
    o.Add<Body3D>(BodyDef3D{.shape = Shape3D::capsule, .radius = 0.05f, .height = 1});
    return o;
  }
  void Run3(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) world3().Step(0.02f);
  }
  // The rod's angle below the horizontal, degrees, and how far its inner end strayed from the joint.
  static float Drop(const Object& rod) {
    const glm::vec3 along = rod.transform.Rotation() * glm::vec3(0, 1, 0);
    return glm::degrees(std::asin(-along.y));
  }
  static float Stray(const Object& rod) {
    const glm::vec3 end = rod.transform.Position() - 0.5f * (rod.transform.Rotation() * glm::vec3(0, 1, 0));
    return glm::length(end);
  }
};

TEST_F(Joints3DTest, ConeTwistSwingsOnlyAsFarAsItsCone) {
  struct Case {
    float swing;
    float expectDrop;
  };
  for (const Case c : {Case{20, 20}, Case{60, 60}, Case{120, 90}}) {
    Object& point = Point();
    Object& rod = Rod();
    rod.SetActive(false);  // the joint reads its settings when it is made
    auto& joint = rod.Add<ConeTwistJoint3D>(point.Get<Body3D>());
    joint.anchor = {0, -0.5f, 0};
    joint.axis = {0, 1, 0};
    joint.swing = c.swing;
    rod.SetActive(true);
    Run3(4);
    ASSERT_TRUE(joint.Connected()) << c.swing;
    EXPECT_NEAR(Drop(rod), c.expectDrop, 4) << c.swing;
    EXPECT_LT(Stray(rod), 0.03f) << c.swing;
    point.Destroy();
    rod.Destroy();
    EndFrame();
  }
}

TEST_F(Joints3DTest, HingeTurnsAboutItsAxisBetweenItsLimits) {
  // About z the rod falls in the x-y plane to its lower limit; about x gravity cannot turn it at all.
  struct Case {
    glm::vec3 axis;
    float limit;  // either way
    float expectDrop;
  };
  for (const Case c : {Case{{0, 0, 1}, 30, 30}, Case{{0, 0, 1}, 90, 90}, Case{{0, 1, 0}, 90, 0}}) {
    Object& point = Point();
    Object& rod = Rod();
    rod.SetActive(false);
    auto& hinge = rod.Add<HingeJoint3D>(point.Get<Body3D>());
    hinge.anchor = {0, -0.5f, 0};
    hinge.axis = c.axis;
    hinge.lower = -c.limit;
    hinge.upper = c.limit;
    rod.SetActive(true);
    Run3(4);
    ASSERT_TRUE(hinge.Connected());
    EXPECT_NEAR(Drop(rod), c.expectDrop, 4) << c.limit;
    EXPECT_LT(Stray(rod), 0.03f) << c.limit;
    EXPECT_NEAR(std::abs(hinge.Angle()), c.expectDrop, 4) << c.limit;
    point.Destroy();
    rod.Destroy();
    EndFrame();
  }
}

TEST_F(Joints3DTest, AJointCopiedWithItsBodiesHoldsTheCopies) {
  Object& holder = scene().Create("Holder");
  holder.SetActive(false);
  Object& point = holder.CreateChild("Point");
  point.Add<Body3D>(BodyDef3D{.type = BodyType::kinematic, .shape = Shape3D::sphere, .radius = 0.02f});
  Object& rod = holder.CreateChild("Rod");
  rod.transform.localPosition = {0.5f, 0, 0};
  rod.transform.localRotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1));
  rod.Add<Body3D>(BodyDef3D{.shape = Shape3D::capsule, .radius = 0.05f, .height = 1});
  rod.Add<ConeTwistJoint3D>(point.Get<Body3D>()).anchor = {0, -0.5f, 0};
  Object& copy = holder.Clone();
  copy.SetActive(true);
  copy.transform.localPosition = {0, 5, 0};
  Run3(3);
  auto* joint = copy.Find("Rod")->Get<ConeTwistJoint3D>();
  ASSERT_TRUE(joint->Connected());
  EXPECT_EQ(joint->connectedBody.Get(), copy.Find("Point")->Get<Body3D>());
  EXPECT_NEAR(copy.Find("Rod")->transform.Position().y, 5, 0.6f);  // hangs, does not fall away
}

}  // namespace
}  // namespace physics_test
