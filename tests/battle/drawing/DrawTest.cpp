/*
 * Checks drawing a cart by finger, from the touch to the pieces, their joints and the ink they
 * cost. A finger path first becomes points on a line. When the stroke ends, the line turns into
 * pieces chained together, which appear one after another, and the fight is allowed once they are
 * shown. Much of this happens over time, so many tests look once straight after the stroke and
 * again after a Run. The last tests follow the ink through its one or two pots, including the
 * animations of an upgrade.
 */
#include "battle/drawing/Draw.h"

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/carts/Piece.h"
#include "engine/anim/Animator.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/kit/Kit.h"

namespace battle::drawing {
namespace {

using carts::Cart;
using carts::Piece;

class DrawTest : public BattleFixture {
 protected:
  // Starting ink is set before Init, which takes the stroke budget from it. The fight's callbacks
  // are replaced by counters, so a test can tell a repeated permission from a single one.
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

  // Leaves out empty references and the parts the cart came with. The order of the cart's list is
  // kept, and tests use it as the order of drawing.
  std::vector<Piece*> Drawn() const {
    std::vector<Piece*> out;
    for (auto& ref : cart->pieces)
      if (ref && !draw->isBuiltIn(ref.Get())) out.push_back(ref.Get());
    return out;
  }
  static int Joints(Piece* p) {
    return static_cast<int>(p->object().GetAll<engine::physics::FixedJoint2D>().size());
  }
  // Looks only at joints held by the first piece, so the order of the arguments matters: a joint
  // held by the second one is not found.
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
  // Points are filled in 0.25 apart. A move of 1.2 gives 1.2 / 0.25 = 4.8, cut to 4 points, and
  // 7.0 would give 28 but stops at 20. A move of 0.2 is too short to add a point, while 0.3 adds
  // one.
  for (Case c : {Case{0.2f, 0}, Case{0.3f, 1}, Case{1.2f, 4}, Case{7.0f, 20}}) {
    SCOPED_TRACE(c.move);
    draw->FingerDown({5, 5});
    draw->FingerHeld({5.6f, 5});  // starts the stroke: 0.6 from the touch-down, filled with two points
    ASSERT_TRUE(draw->isNowDrawing);
    const size_t before = LinePoints();
    // Moves are measured from the end of the line, not from the finger, because the filled points
    // may stop short of the finger.
    const glm::vec2 last(draw->line->Position(before - 1));
    draw->FingerHeld(last + glm::vec2(c.move, 0));
    EXPECT_EQ(LinePoints() - before, c.added);
    if (c.added == 4) {
      // The fourth added point lies three steps of 0.25 past the old end, so the line ends behind
      // the finger.
      EXPECT_FLOAT_EQ(draw->line->Position(before + 3).x, last.x + 0.75f);
    }
    // Ends the stroke, so that the next row begins a new one instead of extending this line.
    draw->FinalizeDraw(true);
  }
}

TEST_F(DrawTest, AStrokeStartsOnlyPastTheMinimumDistanceAndWithMoreThanHalfAUnitOfInk) {
  draw->FingerDown({0, 3});
  // A move of 0.4 stays under the minimum of 0.5: no stroke starts, no ink is spent, and the line
  // holds just the touched point.
  draw->FingerHeld({0.4f, 3});
  EXPECT_FALSE(draw->isNowDrawing);
  EXPECT_FLOAT_EQ(draw->Ink(), 40);
  draw->FingerUp();
  EXPECT_EQ(LinePoints(), 1u);
  EXPECT_TRUE(cart->pieces.size() == draw->builtinPieces.size());

  int noInk = 0;
  auto sub = draw->onNoInk.Subscribe([&] { ++noInk; });
  // Exactly half a unit is not enough. The move of 0.6 would start a stroke otherwise, so the
  // refusal and its one notice come from the ink.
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
  // The finger travels 1.2 units but pays for a single step, so a fast stroke costs less than its
  // length.
  EXPECT_NEAR(before - draw->Ink(), 0.25f, 1e-4f);
  draw->SetInk(-3);
  EXPECT_FLOAT_EQ(draw->Ink(), 0);
}

TEST_F(DrawTest, AStraightStrokePlacesPiecesAtLeastAPartStepApartJoinedInAChain) {
  Stroke(*draw, {{-1, 3}, {1, 3}});
  auto drawn = Drawn();
  // A chain needs several pieces to be worth checking, and the loop below compares each piece with
  // the one before it.
  ASSERT_GE(drawn.size(), 3u);
  for (size_t i = 1; i < drawn.size(); ++i) {
    EXPECT_GT(glm::distance(drawn[i]->transform().Position(), drawn[i - 1]->transform().Position()),
              Draw::kPartStep);
    EXPECT_TRUE(JoinedTo(drawn[i], drawn[i - 1]));
  }
  // The spent amount is also kept per stroke, and it has to agree with what is missing from the 40
  // at the start.
  EXPECT_NEAR(draw->Ink(), 40 - draw->inkSpentPerStreak, 1e-4f);
  EXPECT_GT(draw->inkSpentPerStreak, 1.5f);
}

TEST_F(DrawTest, AClosedRingJoinsItsLastPieceToItsSecond) {
  // The path ends 0.1 above its starting point, close enough to count as closed.
  Stroke(*draw, {{0, 3}, {1, 3}, {1, 4}, {0, 4}, {0, 3.1f}});
  auto drawn = Drawn();
  ASSERT_GE(drawn.size(), 4u);
  EXPECT_TRUE(JoinedTo(drawn.back(), drawn[1]));
}

TEST_F(DrawTest, ASecondStrokeJoinsTheFirstAndMarksTheLinkedParts) {
  Stroke(*draw, {{-1.9f, 0.1f}, {1.9f, 0.1f}});
  // Kept so that the second stroke is known to have added pieces; otherwise the last piece would
  // belong to the first stroke.
  const size_t first = Drawn().size();
  Stroke(*draw, {{0, 0.2f}, {0, 1.1f}});
  auto drawn = Drawn();
  ASSERT_GT(drawn.size(), first);
  EXPECT_GE(Joints(drawn.back()), 2);  // its chain and its nearest earlier piece, once more at the end
  // The marks on seat, wheels and weapon are read after the pieces have had time to appear.
  Run(0.5f);
  EXPECT_TRUE(cart->seat->check);
  for (auto& w : cart->wheels) EXPECT_TRUE(w->check) << w->object().name;
  EXPECT_TRUE(cart->weapons[0]->check);
  // One permission for each of the two strokes.
  EXPECT_EQ(allowed, 2);
}

TEST_F(DrawTest, PiecesPopInOneByOneAndTheFightIsAllowedAfterTheLastOfAStrokeOfTwoOrMore) {
  Stroke(*draw, {{-1, 3}, {1, 3}});
  auto drawn = Drawn();
  ASSERT_GE(drawn.size(), 3u);
  // The pieces exist and are joined at once, but they start inactive and are switched on in turn.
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
  // Long enough for the late clearing of the first line to come due while the second stroke is
  // still open.
  Run(0.5f);
  EXPECT_GT(LinePoints(), 1u);
  draw->FingerUp();
  EXPECT_FALSE(Drawn().empty());
}

TEST_F(DrawTest, AnEraseVoidsPendingPopInsAndTheFightPermissionAndHidesTheFightButtons) {
  auto& button = scene().Create("FightButton");
  auto& inventoryButton = scene().Create("InventoryFightButton");
  draw->hideOnErase = {button, inventoryButton};
  // Puts the ink below its maximum, so that the refill after the erase is a real change.
  draw->SetInk(30);
  Stroke(*draw, {{-2, 3}, {2, 3}});
  // The erase comes before any Run, while the pieces of the stroke are still waiting to appear.
  // Half a second later neither they nor the permission may turn up.
  draw->ClrScr();
  Run(0.5f);
  EXPECT_EQ(allowed, 0);
  EXPECT_EQ(disallowed, 1);
  EXPECT_FLOAT_EQ(draw->Ink(), draw->inkMax);
  EXPECT_EQ(cart->pieces.size(), draw->builtinPieces.size());
  EXPECT_FALSE(button.activeSelf());
  EXPECT_FALSE(inventoryButton.activeSelf());
  // The parts the cart came with survive the erase, but they lose the mark that links them to a
  // drawing.
  for (auto& p : cart->pieces) EXPECT_FALSE(p->check) << p->object().name;
}

TEST_F(DrawTest, LockingDuringAStrokeThrowsItAwayButKeepsTheInkSpent) {
  draw->FingerDown({0, 3});
  // Small steps spend ink along the way, so the stroke has a real cost by the time it is locked.
  for (float x = 0.1f; x < 2; x += 0.1f) draw->FingerHeld({x, 3});
  const float ink = draw->Ink();
  ASSERT_LT(ink, 40);
  draw->SetLocked(true);
  // The finger still lifts after the lock, and that must not turn the discarded line into pieces.
  draw->FingerUp();
  EXPECT_EQ(LinePoints(), 0u);
  EXPECT_TRUE(Drawn().empty());
  EXPECT_FLOAT_EQ(draw->Ink(), ink);
}

TEST_F(DrawTest, AtFightStartWheelsSeatAndWeaponAreJoinedToTheDrawing) {
  Stroke(*draw, {{-1.9f, 0.1f}, {1.9f, 0.1f}});
  Stroke(*draw, {{0, 0.2f}, {0, 1.1f}});
  Run(0.5f);
  // Drawing alone only marks the wheels as linked. Their joints are made by Activate, so they have
  // none before it.
  for (auto& w : cart->wheels) EXPECT_EQ(Joints(w.Get()), 0);
  draw->Activate();
  for (auto& w : cart->wheels) EXPECT_GE(Joints(w.Get()), 1) << w->object().name;
  EXPECT_TRUE(JoinedTo(cart->weapons[0].Get(), cart->seat.Get()));
  EXPECT_GE(Joints(cart->seat.Get()), 1);
  EXPECT_FALSE(cart->seat->outline->object().activeSelf());
}

// Two pots as the drawing screen has them: a bar each, the first with its two captions.
struct Pots {
  // The scene owns the objects and this struct just points at them. Build it before Init, so that
  // the pots are in place when the drawing sizes them.
  explicit Pots(engine::scene::Scene& scene) {
    for (int i = 0; i < 2; ++i) {
      auto& o = scene.Create("Pot" + std::to_string(i + 1));
      o.Add<engine::ui::Rect>();
      pots[i] = &o.Add<engine::ui::Slider>();
    }
    inkText = &pots[0]->object().CreateChild("InkText").Add<engine::ui::Label>("INK");
    outInkText = &pots[0]->object().CreateChild("OutInkText").Add<engine::ui::Label>("OUT OF INK!");
    anim = &scene.Create("NoInk").Add<engine::anim::Animator>();
  }
  float Width(int i) const { return pots[i]->object().Get<engine::ui::Rect>()->size.x; }
  engine::ui::Slider* pots[2] = {};
  engine::ui::Label* inkText = nullptr;
  engine::ui::Label* outInkText = nullptr;
  engine::anim::Animator* anim = nullptr;
};

TEST_F(DrawTest, InkPotsAreAsWideAsTheirInkAndASecondOneHoldsWhatPassesTheFirstsCapacity) {
  Pots p(scene());
  draw->inkpots = {p.pots[0], p.pots[1]};
  draw->noInkAnim = p.anim;
  struct Row {
    float ink;
    int step;
    float first;   // width, 20 per unit of ink
    bool second;   // shown
    float width2;  // of the second when shown
  };
  // The first pot holds up to 40 ink, so its width ends at 40 x 20 = 800. The second is as wide as
  // the ink past 40 plus two steps: (50 - 40 + 2 x 2) x 20 = 280, and (60 - 40 + 2 x 10) x 20 =
  // 800.
  for (const Row& row : {Row{20, 2, 400, false, 0}, Row{40, 2, 800, false, 0}, Row{50, 2, 800, true, 280},
                         Row{60, 10, 800, true, 800}}) {
    draw->inkStep = row.step;
    draw->startInk = row.ink;
    draw->Init();
    SCOPED_TRACE(row.ink);
    EXPECT_FLOAT_EQ(p.Width(0), row.first);
    EXPECT_FLOAT_EQ(p.pots[0]->max, std::min(row.ink, 40.0f));
    EXPECT_EQ(p.pots[1]->object().activeSelf(), row.second);
    if (!row.second) continue;
    EXPECT_FLOAT_EQ(p.Width(1), row.width2);
    EXPECT_FLOAT_EQ(p.pots[1]->min, 40);
    EXPECT_FLOAT_EQ(p.pots[1]->max, row.ink);
    EXPECT_EQ(draw->inkPot(), p.pots[1]);
    EXPECT_FLOAT_EQ(p.pots[1]->value(), row.ink);
    draw->SetInk(25);
    // With 25 left the first pot is the one in use. The second starts at 40, so standing at its
    // minimum is what makes it empty.
    EXPECT_EQ(draw->inkPot(), p.pots[0]);
    EXPECT_FLOAT_EQ(p.pots[0]->value(), 25);
    EXPECT_FLOAT_EQ(p.pots[1]->value(), 40) << "the second pot is empty";
  }
}

TEST_F(DrawTest, TheInkCaptionTurnsBlueBelowHalfAndGivesWayToOutOfInkWhenTheInkRunsOut) {
  Pots p(scene());
  draw->inkpots = {p.pots[0], p.pots[1]};
  draw->noInkAnim = p.anim;
  draw->Init();  // 40 ink
  const engine::ui::Color white = engine::ui::kit::palette::white;
  EXPECT_EQ(p.inkText->color, white);
  // The colour follows the pot as it was shown before each change.
  for (auto [ink, blue] :
       {std::pair{21.0f, false}, {19.0f, false}, {18.0f, true}, {30.0f, true}, {5.0f, false}}) {
    draw->SetInk(ink);
    EXPECT_EQ(p.inkText->color, blue ? Draw::kLowInkColour : white) << ink;
  }
  EXPECT_FALSE(p.anim->IsTriggerSet(Draw::kNoInkTrigger));
  // Reaching zero swaps the two captions and sets the animation's trigger; the erase below refills
  // the ink and swaps them back.
  draw->SetInk(-1);
  EXPECT_FLOAT_EQ(draw->Ink(), 0);
  EXPECT_FALSE(p.inkText->object().activeSelf());
  EXPECT_TRUE(p.outInkText->object().activeSelf());
  EXPECT_TRUE(p.anim->IsTriggerSet(Draw::kNoInkTrigger));
  draw->ClrScr();
  EXPECT_FLOAT_EQ(draw->Ink(), 40);
  EXPECT_TRUE(p.inkText->object().activeSelf());
  EXPECT_FALSE(p.outInkText->object().activeSelf());
  EXPECT_EQ(p.inkText->color, white);
}

TEST_F(DrawTest, BoughtInkGrowsTheFirstPotThenFillsTheSecond) {
  Pots p(scene());
  draw->inkpots = {p.pots[0], p.pots[1]};
  draw->inkStep = 10;
  draw->startInk = 30;
  draw->Init();
  int track = 30;
  // The maximum is read through this callback, so raising the number and then calling
  // UpgradeInkpots plays the part of a purchase.
  draw->inkMaxNow = [&track] { return track; };
  track = 40;
  draw->UpgradeInkpots(1);
  EXPECT_EQ(draw->inkMax, 40);
  // The ink can be spent at once. The pot's own value lags behind, because it is animated.
  EXPECT_FLOAT_EQ(draw->Ink(), 40);
  EXPECT_FLOAT_EQ(p.pots[0]->value(), 30) << "the new ink rises into the pot";
  Run(0.45f);
  // 600 is the width for the old 30 ink, 30 x 20.
  EXPECT_LT(p.Width(0), 600) << "the bar shrinks before it grows";
  Run(1.1f);
  EXPECT_FLOAT_EQ(p.Width(0), 800);
  // The bar reaches its new width first, and its value rises after that.
  EXPECT_LT(p.pots[0]->value(), 40);
  Run(1.0f);
  EXPECT_FLOAT_EQ(p.pots[0]->value(), 40);
  EXPECT_FALSE(p.pots[1]->object().activeSelf());

  // Past the first pot the second shows after half a second, growing from the width it had before.
  track = 50;
  draw->UpgradeInkpots(1);
  Run(0.4f);
  EXPECT_FALSE(p.pots[1]->object().activeSelf());
  Run(0.2f);
  EXPECT_TRUE(p.pots[1]->object().activeSelf());
  EXPECT_FLOAT_EQ(p.pots[1]->min, 40);
  EXPECT_FLOAT_EQ(p.pots[1]->max, 50);
  // The width before the purchase follows the same rule with the old maximum: (40 - 40 + 20) x 20
  // = 400. It grows to (50 - 40 + 20) x 20 = 600.
  EXPECT_FLOAT_EQ(p.Width(1), 400);
  Run(3);
  EXPECT_FLOAT_EQ(p.Width(1), 600);
  EXPECT_FLOAT_EQ(p.pots[1]->value(), 50);
  EXPECT_FLOAT_EQ(p.Width(0), 800) << "a full first pot is left alone";

  // Ink spent while a value still rises shows at once.
  track = 60;
  draw->UpgradeInkpots(1);
  Run(1);
  // The value was on its way to 60. Three more seconds show that the rise has ended and does not
  // climb past the 45 that is left.
  draw->SetInk(45);
  Run(3);
  EXPECT_FLOAT_EQ(p.pots[1]->value(), 45);

  // An erase while a bar grows stops it at its full width, not halfway.
  track = 70;
  draw->UpgradeInkpots(1);
  // At 0.8 s the bar is still changing its width, so the erase falls into the middle of the
  // animation.
  Run(0.8f);
  draw->ClrScr();
  Run(0.1f);
  // The ink past 40 plus two steps of 10 gives 50 units, so the full width is 1000.
  EXPECT_FLOAT_EQ(p.Width(1), (70 + 20 - 40) * 20);
  EXPECT_FLOAT_EQ(p.pots[1]->value(), 70);
}

}  // namespace
}  // namespace battle::drawing
