#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class WeldedBeamTest : public PhysicsTest {
 protected:
  // Pieces of radius 0.35 and mass 0.1, 0.6 apart, welded in a row; the first one is held in place.
  // Returns the largest droop of the free end over 2 s after 3 s of settling (the beam keeps swinging a
  // little), as a fraction of the beam's length.
  float Droop(int pieces, float inertiaMultiplier, int substeps) {
    world().settings.substeps = substeps;
    std::vector<Object*> beam;
    for (int i = 0; i < pieces; ++i) {
      BodyDef2D def{.type = i == 0 ? BodyType::static_ : BodyType::dynamic,
                    .mass = 0.1f,
                    .inertiaMultiplier = inertiaMultiplier};
      beam.push_back(&Piece({0.6f * i, 10}, def));
      if (i > 0) beam.back()->Add<FixedJoint2D>(beam[i - 1]->Get<Body2D>());
    }
    Run(3);
    float worst = 0;
    for (int i = 0; i < 100; ++i) {
      world().Step(0.02f);
      worst = std::max(worst, 10 - beam.back()->transform.Position().y);
    }
    return worst / (0.6f * (pieces - 1));
  }
};

TEST_F(WeldedBeamTest, DefaultsHoldSixtyPiecesNearlyStraight) {
  struct Case {
    int pieces;
    float maxDroop;
  };
  for (Case c : {Case{20, 0.01f}, Case{60, 0.03f}}) {
    SetUp();
    const float droop = Droop(c.pieces, kWeldedInertiaMultiplier, WorldSettings2D{}.substeps);
    RecordProperty("droop" + std::to_string(c.pieces), std::to_string(droop));
    std::printf("droop of %d welded pieces: %.2f %%\n", c.pieces, 100 * droop);
    EXPECT_GE(droop, 0) << c.pieces;
    EXPECT_LE(droop, c.maxDroop) << c.pieces;
  }
}

TEST_F(WeldedBeamTest, ADestroyedWeldLetsGoAtTheNextStep) {
  std::vector<Object*> beam;
  for (int i = 0; i < 3; ++i) {
    beam.push_back(
        &Piece({0.6f * i, 10}, {.type = i == 0 ? BodyType::static_ : BodyType::dynamic, .mass = 0.1f}));
    if (i > 0) beam.back()->Add<FixedJoint2D>(beam[i - 1]->Get<Body2D>());
  }
  Run(0.5f);
  ASSERT_GT(beam[2]->transform.Position().y, 9.5f);
  beam[1]->Get<FixedJoint2D>()->Destroy();  // as a broken piece unjoins, before the frame ends
  Run(0.5f);
  EXPECT_LT(beam[2]->transform.Position().y, 9);
  EXPECT_LT(beam[1]->transform.Position().y, 9);
}

TEST_F(WeldedBeamTest, OneStepWithPlainInertiaHangsLikeARope) {
  // The reason for the defaults: without them a 20-piece beam folds down.
  EXPECT_GT(Droop(20, 1, 1), 0.3f);
}

}  // namespace
}  // namespace physics_test
