#include "battle/drawing/Draw.h"

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/carts/Piece.h"
#include "engine/physics/FixedJoint2D.h"

namespace battle::drawing {
namespace {

using carts::Cart;
using carts::Piece;

class DrawTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    state = carts::GameState::draw;
    cart = &Blueprint(1, {0, 0}, false, false);
    draw = &scenes::BuildDrawing(scene(), *cart);
    draw->startInk = 40;
    draw->Init();
    fight().allowFight = [this] { ++allowed; };
    fight().disallowFight = [this] { ++disallowed; };
  }

  std::vector<Piece*> Drawn() const {
    std::vector<Piece*> out;
    for (auto& ref : cart->pieces)
      if (ref && !draw->isBuiltIn(ref.Get())) out.push_back(ref.Get());
    return out;
  }
  static int Joints(Piece* p) {
    return static_cast<int>(p->object().GetAll<engine::physics::FixedJoint2D>().size());
  }
  bool JoinedTo(Piece* a, Piece* b) const {
    for (auto* j : a->object().GetAll<engine::physics::FixedJoint2D>())
      if (j->connectedBody.Get() == b->rb()) return true;
    return false;
  }
  size_t LinePoints() const { return draw->line->PositionCount(); }

  Cart* cart = nullptr;
  Draw* draw = nullptr;
  int allowed = 0, disallowed = 0;
};

TEST_F(DrawTest, FingerMovesAppendPointsAndFillGapsOfAtMostTwentyPoints) {
  struct Case {
    float move;
    size_t added;
  };
  for (Case c : {Case{0.2f, 0}, Case{0.3f, 1}, Case{1.2f, 4}, Case{7.0f, 20}}) {
    SCOPED_TRACE(c.move);
    draw->FingerDown({5, 5});
    draw->FingerHeld({5.6f, 5});  // starts the stroke: 0.6 from the touch-down, filled with two points
    ASSERT_TRUE(draw->isNowDrawing);
    const size_t before = LinePoints();
    const glm::vec2 last(draw->line->Position(before - 1));
    draw->FingerHeld(last + glm::vec2(c.move, 0));
    EXPECT_EQ(LinePoints() - before, c.added);
    if (c.added == 4) {
      EXPECT_FLOAT_EQ(draw->line->Position(before + 3).x, last.x + 0.75f);
    }
    draw->FinalizeDraw(true);
  }
}

TEST_F(DrawTest, AStrokeStartsOnlyPastTheMinimumDistanceAndWithMoreThanHalfAUnitOfInk) {
  draw->FingerDown({0, 3});
  draw->FingerHeld({0.4f, 3});
  EXPECT_FALSE(draw->isNowDrawing);
  EXPECT_FLOAT_EQ(draw->Ink(), 40);
  draw->FingerUp();
  EXPECT_EQ(LinePoints(), 1u);
  EXPECT_TRUE(cart->pieces.size() == draw->builtinPieces.size());

  int noInk = 0;
  auto sub = draw->onNoInk.Subscribe([&] { ++noInk; });
  draw->SetInk(0.5f);
  draw->FingerDown({0, 3});
  draw->FingerHeld({0.6f, 3});
  EXPECT_FALSE(draw->isNowDrawing);
  EXPECT_EQ(noInk, 1);
}

TEST_F(DrawTest, GapFillCostsOneDrawStepAndInkClampsAtZero) {
  draw->FingerDown({0, 3});
  draw->FingerHeld({0.6f, 3});
  const float before = draw->Ink();
  draw->FingerHeld({1.8f, 3});  // 1.2 beyond the line's last point at 0.6... filled, costs 0.25
  EXPECT_NEAR(before - draw->Ink(), 0.25f, 1e-4f);
  draw->SetInk(-3);
  EXPECT_FLOAT_EQ(draw->Ink(), 0);
}

TEST_F(DrawTest, AStraightStrokePlacesPiecesAtLeastAPartStepApartJoinedInAChain) {
  Stroke(*draw, {{-1, 3}, {1, 3}});
  auto drawn = Drawn();
  ASSERT_GE(drawn.size(), 3u);
  for (size_t i = 1; i < drawn.size(); ++i) {
    EXPECT_GT(glm::distance(drawn[i]->transform().Position(), drawn[i - 1]->transform().Position()),
              Draw::kPartStep);
    EXPECT_TRUE(JoinedTo(drawn[i], drawn[i - 1]));
  }
  EXPECT_NEAR(draw->Ink(), 40 - draw->inkSpentPerStreak, 1e-4f);
  EXPECT_GT(draw->inkSpentPerStreak, 1.5f);
}

TEST_F(DrawTest, AClosedRingJoinsItsLastPieceToItsSecond) {
  Stroke(*draw, {{0, 3}, {1, 3}, {1, 4}, {0, 4}, {0, 3.1f}});
  auto drawn = Drawn();
  ASSERT_GE(drawn.size(), 4u);
  EXPECT_TRUE(JoinedTo(drawn.back(), drawn[1]));
}

TEST_F(DrawTest, ASecondStrokeJoinsTheFirstAndMarksTheLinkedParts) {
  Stroke(*draw, {{-1.9f, 0.1f}, {1.9f, 0.1f}});
  const size_t first = Drawn().size();
  Stroke(*draw, {{0, 0.2f}, {0, 1.1f}});
  auto drawn = Drawn();
  ASSERT_GT(drawn.size(), first);
  EXPECT_GE(Joints(drawn.back()), 2);  // its chain and its nearest earlier piece, once more at the end
  Run(0.5f);
  EXPECT_TRUE(cart->seat->check);
  for (auto& w : cart->wheels) EXPECT_TRUE(w->check) << w->object().name;
  EXPECT_TRUE(cart->weapons[0]->check);
  EXPECT_EQ(allowed, 2);
}

TEST_F(DrawTest, PiecesPopInOneByOneAndTheFightIsAllowedAfterTheLastOfAStrokeOfTwoOrMore) {
  Stroke(*draw, {{-1, 3}, {1, 3}});
  auto drawn = Drawn();
  ASSERT_GE(drawn.size(), 3u);
  EXPECT_FALSE(drawn.back()->object().activeSelf());
  Run(0.5f);
  for (auto* p : drawn) EXPECT_TRUE(p->object().activeSelf());
  EXPECT_EQ(allowed, 1);
  EXPECT_EQ(LinePoints(), 0u);

  Stroke(*draw, {{3, 3}, {3.3f, 3}});  // one piece: the controls stay as they were
  Run(0.5f);
  EXPECT_EQ(allowed, 1);
}

// The line of a finished stroke is cleared late; a stroke begun meanwhile keeps its own line.
TEST_F(DrawTest, AQuickSecondStrokeKeepsItsLine) {
  Stroke(*draw, {{-2, 3}, {2, 3}});
  draw->FingerDown({-2, 5});
  draw->FingerHeld({-1.4f, 5});
  ASSERT_TRUE(draw->isNowDrawing);
  Run(0.5f);
  EXPECT_GT(LinePoints(), 1u);
  draw->FingerUp();
  EXPECT_FALSE(Drawn().empty());
}

TEST_F(DrawTest, AnEraseVoidsPendingPopInsAndTheFightPermissionAndHidesTheFightButtons) {
  auto& button = scene().Create("FightButton");
  auto& inventoryButton = scene().Create("InventoryFightButton");
  draw->hideOnErase = {button, inventoryButton};
  draw->SetInk(30);
  Stroke(*draw, {{-2, 3}, {2, 3}});
  draw->ClrScr();
  Run(0.5f);
  EXPECT_EQ(allowed, 0);
  EXPECT_EQ(disallowed, 1);
  EXPECT_FLOAT_EQ(draw->Ink(), draw->inkMax);
  EXPECT_EQ(cart->pieces.size(), draw->builtinPieces.size());
  EXPECT_FALSE(button.activeSelf());
  EXPECT_FALSE(inventoryButton.activeSelf());
  for (auto& p : cart->pieces) EXPECT_FALSE(p->check) << p->object().name;
}

TEST_F(DrawTest, LockingDuringAStrokeThrowsItAwayButKeepsTheInkSpent) {
  draw->FingerDown({0, 3});
  for (float x = 0.1f; x < 2; x += 0.1f) draw->FingerHeld({x, 3});
  const float ink = draw->Ink();
  ASSERT_LT(ink, 40);
  draw->SetLocked(true);
  draw->FingerUp();
  EXPECT_EQ(LinePoints(), 0u);
  EXPECT_TRUE(Drawn().empty());
  EXPECT_FLOAT_EQ(draw->Ink(), ink);
}

TEST_F(DrawTest, AtFightStartWheelsSeatAndWeaponAreJoinedToTheDrawing) {
  Stroke(*draw, {{-1.9f, 0.1f}, {1.9f, 0.1f}});
  Stroke(*draw, {{0, 0.2f}, {0, 1.1f}});
  Run(0.5f);
  for (auto& w : cart->wheels) EXPECT_EQ(Joints(w.Get()), 0);
  draw->Activate();
  for (auto& w : cart->wheels) EXPECT_GE(Joints(w.Get()), 1) << w->object().name;
  EXPECT_TRUE(JoinedTo(cart->weapons[0].Get(), cart->seat.Get()));
  EXPECT_GE(Joints(cart->seat.Get()), 1);
  EXPECT_FALSE(cart->seat->outline->object().activeSelf());
}

TEST_F(DrawTest, InkPotsSplitAtTheFirstPotsCapacity) {
  engine::ui::Slider* pots[2] = {&scene().Create("Pot1").Add<engine::ui::Slider>(),
                                 &scene().Create("Pot2").Add<engine::ui::Slider>()};
  draw->inkpots = {pots[0], pots[1]};
  draw->inkStep = 10;
  draw->startInk = 60;
  draw->Init();
  EXPECT_TRUE(pots[1]->object().activeSelf());
  EXPECT_FLOAT_EQ(pots[0]->max, 40);
  EXPECT_FLOAT_EQ(pots[1]->min, 40);
  EXPECT_FLOAT_EQ(pots[1]->max, 60);
  EXPECT_EQ(draw->inkPot(), pots[1]);
  draw->SetInk(25);
  EXPECT_EQ(draw->inkPot(), pots[0]);
  EXPECT_FLOAT_EQ(pots[0]->value(), 25);
  draw->startInk = 30;
  draw->Init();
  EXPECT_FALSE(pots[1]->object().activeSelf());
  EXPECT_FLOAT_EQ(pots[0]->max, 30);
}

}  // namespace
}  // namespace battle::drawing
