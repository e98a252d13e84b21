/*
 * Lets pieces fall onto ground, gates and layered floors, and checks the calls that
 * ContactRecorder notes: who hears them, how often, and with what speed, normal and impulse. Other
 * tests destroy objects from inside a callback or change which layers collide. The calls arrive
 * while the world steps, so each test reads its records after Run or Step.
 */
#include <gtest/gtest.h>

#include "engine/physics/ContactRecorder.h"
#include "engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, FastPieceStopsOnThinGroundAndReportsItsImpactSpeed) {
  // At 90 units/s the piece travels 1.8 units per step, more than either thickness, so checking
  // only the end of each step would miss the ground.
  for (float thickness : {1.0f, 0.1f}) {
    SetUp();
    Object& ground = scene().Create("Ground");
    // Lowered by half its thickness, the ground has its top at y = 0 in both cases, and the piece
    // rests at its radius, 0.35.
    ground.transform.localPosition = {0, -thickness / 2, 0};
    ground.Add<Collider2D>(ColliderDef2D{.shape = Shape2D::box, .size = {50, thickness}});
    Object& piece = Piece({0, 4});
    auto& rec = piece.Add<ContactRecorder>();
    piece.Get<Body2D>()->SetVelocity({0, -90});
    Run(1);
    EXPECT_NEAR(piece.transform.Position().y, 0.35f, 0.05f) << thickness;
    ASSERT_FALSE(rec.enters.empty()) << thickness;
    // The relative velocity is the other side's less the listener's own: 0 - (-90) = 90, hence
    // upwards.
    const Contact2D& c = rec.enters.front();
    // Read at first touch: after the solver it would be near zero.
    EXPECT_NEAR(c.relativeVelocity.y, 90, 2) << thickness;
    // For the piece as listener the normal points down, towards the ground.
    EXPECT_NEAR(c.normal.y, -1, 1e-3f) << thickness;
    ASSERT_FALSE(c.points.empty());
    EXPECT_NEAR(c.points[0].y, 0, 0.05f);
    // Stopping 0.1 kg from 90 units/s takes about 9 N·s.
    EXPECT_NEAR(c.normalImpulse, 9, 1.5f) << thickness;
  }
}

TEST_F(ContactTest, BothSidesAndTheBodyObjectHearEnterAndExit) {
  Object& ground = Ground();
  ground.name = "Ground";
  auto& groundRec = ground.Add<ContactRecorder>();
  Object& cart = Piece({0, 1});
  cart.name = "Cart";
  auto& bodyRec = cart.Add<ContactRecorder>();
  Object& wheel = scene().Create("Wheel", &cart);
  wheel.transform.localPosition = {1, 0, 0};
  // The wheel has a collider but no body, so it belongs to the cart's body. Its contacts are
  // reported to the wheel and to the cart.
  wheel.Add<Collider2D>(ColliderDef2D{.radius = 0.35f});
  auto& wheelRec = wheel.Add<ContactRecorder>();
  Run(1);
  // Throws the cart up about 2 units in 0.1 s, enough to end both contacts.
  cart.Get<Body2D>()->SetVelocity({0, 20});
  Run(0.1f);
  EXPECT_EQ(groundRec.calls,
            (std::vector<std::string>{"enter Cart", "enter Wheel", "exit Cart", "exit Wheel"}));
  EXPECT_EQ(wheelRec.calls, (std::vector<std::string>{"enter Ground", "exit Ground"}));
  // The body's object hears its own collider and the wheel's.
  EXPECT_EQ(bodyRec.calls.size(), 4u);
}

TEST_F(ContactTest, DestroyingInsideACallbackIsSafeAndEndsFurtherCalls) {
  enum class Victim { none, self, other, otherAndSelf };
  // The victim is the piece in each case but none; what varies is whether the ground's callback,
  // the piece's own, or both destroy it.
  for (Victim victim : {Victim::none, Victim::self, Victim::other, Victim::otherAndSelf}) {
    SetUp();
    Object& ground = Ground();
    auto& groundRec = ground.Add<ContactRecorder>();
    // Two colliders of one body touch the ground in the same substep: two events for the piece.
    Object& piece = Piece({0, 0.36f}, {.mass = 0.1f}, 0.35f);
    Object& second = scene().Create("Second", &piece);
    // Level with the piece's own disc, so that both reach the ground together.
    second.transform.localPosition = {0.5f, 0, 0};
    second.Add<Collider2D>(ColliderDef2D{.radius = 0.35f});
    auto& pieceRec = piece.Add<ContactRecorder>();
    int groundCalls = 0;
    groundRec.onEnter = [&](const Contact2D& c) {
      ++groundCalls;
      if (victim == Victim::other || victim == Victim::otherAndSelf) c.otherBody->object().Destroy();
    };
    pieceRec.onEnter = [&](const Contact2D&) {
      if (victim == Victim::self || victim == Victim::otherAndSelf) piece.Destroy();
    };
    // The gap is 0.36 - 0.35 = 0.01, and 5 units/s covers 0.1 in a step, so both discs land within
    // the single step below.
    piece.Get<Body2D>()->SetVelocity({0, -5});
    world().Step(0.02f);
    const size_t pieceCalls = pieceRec.calls.size();
    // Untouched, both colliders report; once the piece is gone, at most the call that destroyed it.
    EXPECT_EQ(groundCalls, victim == Victim::none ? 2 : 1);
    if (victim == Victim::none) {
      EXPECT_EQ(pieceCalls, 2u);
      continue;
    }
    // Zero is allowed too: if the ground's callback comes first, the piece is destroyed before it
    // hears anything.
    EXPECT_LE(pieceCalls, 1u);
    // Steps before the end of the frame must not touch what was destroyed.
    world().Step(0.02f);
    EXPECT_EQ(pieceRec.calls.size(), pieceCalls);
    // The destroyed piece is removed here, so its recorder must not be read after this; the checks
    // below use only the scene and a local counter.
    EndFrame();
    world().Step(0.02f);
    EXPECT_EQ(scene().Find("Piece"), nullptr);
    EXPECT_EQ(groundCalls, 1);
  }
}

TEST_F(ContactTest, TriggersReportWithoutStopping) {
  Object& gate = scene().Create("Gate");
  gate.transform.localPosition = {0, 5, 0};
  gate.Add<Collider2D>(ColliderDef2D{.shape = Shape2D::box, .size = {4, 1}, .trigger = true});
  auto& gateRec = gate.Add<ContactRecorder>();
  Object& piece = Piece({0, 8});
  auto& pieceRec = piece.Add<ContactRecorder>();
  // Free fall for 1.5 s covers about 11 units, well past the gate, which spans y from 4.5 to 5.5.
  Run(1.5f);
  EXPECT_LT(piece.transform.Position().y, 3);
  // Each side hears one enter and one exit under the other's name, and no ordinary contact calls.
  EXPECT_EQ(gateRec.calls, (std::vector<std::string>{"triggerEnter Piece", "triggerExit Piece"}));
  EXPECT_EQ(pieceRec.calls, (std::vector<std::string>{"triggerEnter Gate", "triggerExit Gate"}));
}

TEST_F(ContactTest, LayerMatrixDecidesWhatCollidesAlsoAfterALayerChange) {
  world().SetLayerName(8, "PlayerLayer");
  world().SetLayerName(9, "DeadParts");
  world().SetLayerName(10, "Floor");
  const int player = world().LayerNamed("PlayerLayer");
  const int dead = world().LayerNamed("DeadParts");
  const int floor = world().LayerNamed("Floor");
  ASSERT_EQ(player, 8);
  // An unknown layer name gives -1, which must not be used as a shift when building a mask.
  EXPECT_EQ(world().LayerNamed("Nope"), -1);
  EXPECT_EQ(world().MaskOf({"PlayerLayer", "Floor"}), (1u << 8) | (1u << 10));
  world().SetLayersCollide(dead, floor, false);
  // Set as dead and floor, read back as floor and dead: the order of the pair does not matter.
  EXPECT_FALSE(world().LayersCollide(floor, dead));
  EXPECT_TRUE(world().LayersCollide(player, floor));

  Object& ground = Ground();
  ground.layer = floor;
  Object& kept = Piece({0, 1});
  kept.layer = player;
  Object& dropped = Piece({3, 1});
  dropped.layer = dead;
  Run(1);
  EXPECT_NEAR(kept.transform.Position().y, 0.35f, 0.05f);
  EXPECT_LT(dropped.transform.Position().y, -1);
  // The piece already rests on the floor, so the new layer must end a standing contact, not just
  // prevent new ones.
  kept.layer = dead;  // a broken piece falls through the floor
  Run(1);
  EXPECT_LT(kept.transform.Position().y, -1);
}

}  // namespace
}  // namespace physics_test
