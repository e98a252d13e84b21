#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/carts/Piece.h"
#include "battle/carts/Rider.h"
#include "battle/drawing/Draw.h"
#include "engine/physics/Body2D.h"

namespace battle {
namespace {

using carts::Cart;
using carts::Piece;

// A good drawing of Cart 1: a beam over both wheels and a post up to the seat.
const std::vector<std::vector<glm::vec2>> kGoodDrawing{{{-1.9f, 0.1f}, {1.9f, 0.1f}}, {{0, 0.2f}, {0, 1.1f}}};

class CartPhysicsTest : public BattleFixture {};

TEST_F(CartPhysicsTest, ADrawnCartRestsInShapeWithoutJitter) {
  Cart& cart = Blueprint(1, {0, -4.4f});
  auto& draw = DrawOn(cart, kGoodDrawing);
  ASSERT_GT(cart.pieces.size(), 10u);
  StartFight(&draw);
  Run(2.0f);
  Piece* back = cart.backWheel.Get();
  Piece* front = cart.frontWheel.Get();
  ASSERT_TRUE(back && front && back != front);
  const float span = glm::distance(back->transform().Position(), front->transform().Position());
  EXPECT_NEAR(span, 3.2f, 0.1f);
  const glm::vec3 seatAt = cart.seat->transform().Position();
  Run(1.0f);
  EXPECT_LT(glm::distance(seatAt, cart.seat->transform().Position()), 0.02f);
  for (auto& ref : cart.pieces) {
    ASSERT_TRUE(ref);
    EXPECT_LT(glm::length(ref->rb()->Velocity()), 0.05f) << ref->object().name;
    EXPECT_TRUE(ref->alive) << ref->object().name;
  }
  EXPECT_FALSE(fight().decided);
}

}  // namespace
}  // namespace battle
