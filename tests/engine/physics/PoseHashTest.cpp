#include "engine/physics/PoseHash.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/Body3D.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/World3D.h"

namespace physics_test {
namespace {

class PoseHashTest : public PhysicsTest {
 protected:
  // Two pieces falling onto the ground beside a tumbling block, changed by `change` before they fall;
  // returns the digest after half a second.
  uint64_t Play(const std::function<void()>& change = {}) {
    SetUp();
    Ground();
    a = &Piece({0, 1});
    b = &Piece({0.5f, 2});
    block = &scene().Create("Block");
    block->transform.localPosition = {0, 3, 0};
    block->Add<Body3D>(BodyDef3D{.size = {0.4f, 0.4f, 0.4f}});
    world().Step(0.02f);
    if (change) change();
    for (int i = 0; i < 25; ++i) {
      world().Step(0.02f);
      scene().Service<World3D>().Step(0.02f);
    }
    return PoseHash(scene());
  }
  Object *a = nullptr, *b = nullptr, *block = nullptr;
};

TEST_F(PoseHashTest, ReplayGivesTheSameDigestAndAnyDifferenceInPoseOrMotionChangesIt) {
  const uint64_t played = Play();
  EXPECT_EQ(Play(), played);
  const std::function<void()> changes[] = {
      [&] { a->Get<Body2D>()->SetVelocity(a->Get<Body2D>()->Velocity() + glm::vec2(1e-3f, 0)); },
      [&] { b->Get<Body2D>()->SetAngularVelocity(1); },
      [&] {
        block->Get<Body3D>()->SetVelocity({0, 1e-3f, 0});
      },
      [&] {
        Piece({4, 1}).SetActive(false);
      },  // a hidden body counts too
  };
  for (size_t i = 0; i < std::size(changes); ++i) EXPECT_NE(Play(changes[i]), played) << "change " << i;
}

}  // namespace
}  // namespace physics_test
