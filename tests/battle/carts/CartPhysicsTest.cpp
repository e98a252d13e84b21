#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/carts/Piece.h"
#include "battle/carts/PlayerController.h"
#include "battle/carts/Rider.h"
#include "battle/drawing/Draw.h"
#include "engine/assets/Assets.h"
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
  float fastest = 0;  // nothing may fly apart when the bodies turn dynamic
  for (int frame = 0; frame < 30; ++frame) {
    Run(1 / 60.0f);
    for (auto& ref : cart.pieces) fastest = std::max(fastest, glm::length(ref->rb()->Velocity()));
  }
  EXPECT_LT(fastest, 3.0f);
  Run(1.5f);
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

TEST_F(CartPhysicsTest, AWellDrawnCartBeatsABadlyDrawnOne) {
  Cart& player = Blueprint(1, {0, -4.4f});
  Cart& enemy = Blueprint(1, {9, -4.4f}, true);
  std::string result;
  fight().lose = [&] { result += "lose "; };
  fight().winFight = [&] { result += "win "; };
  auto& good = DrawOn(player, kGoodDrawing);
  auto& bad = DrawOn(enemy, {{{-2.6f, 0}, {-1.6f, -0.1f}}});  // a dab at one wheel, far from the seat
  bad.Activate();
  StartFight(&good);
  auto* driver = player.object().Get<carts::PlayerController>();
  driver->PointerDown({100, 500});
  for (int frame = 0; frame < 8 * 60 && result.empty(); ++frame) {
    driver->PointerHeld({101.0f + frame, 500});
    Run(1 / 60.0f);
  }
  EXPECT_EQ(result, "win ");
  EXPECT_TRUE(player.seat->alive);
}

// Every enemy and first-level template, set on the ground and started: nothing flies apart, no part
// breaks, its own weapons leave its rider alone, and it settles still.
TEST_F(CartPhysicsTest, EveryEnemyTemplateStartsWholeAndRests) {
  for (const char* folder : {"Prefabs/Enemies", "Prefabs/FirstLevels", "Prefabs/StrongEnemies",
                             "Prefabs/StrongEnemiesNew", "Prefabs/Bosses"})
    for (std::string file : engine::assets::Assets::List(folder, ".json")) {
      SetUp();
      const std::string path = file.substr(0, file.size() - 5);
      const auto t = carts::CartTemplate::Load(path);
      float lowest = 0;  // the template's lowest round piece's bottom, below its origin
      for (const auto& p : t.pieces)
        if (p.kind == carts::PieceKind::wheel || p.kind == carts::PieceKind::segment)
          lowest = std::min(lowest, p.position.y - p.size.x / 2);
      Cart& cart = carts::CartBuilder::Build(scene(), t, {.position = {8, -5.0f - lowest}, .enemy = true});
      fight().enemy = cart;
      StartFight(nullptr);
      float fastest = 0;
      for (int frame = 0; frame < 30; ++frame) {
        Run(1 / 60.0f);
        for (auto& ref : cart.pieces) fastest = std::max(fastest, glm::length(ref->rb()->Velocity()));
      }
      EXPECT_LT(fastest, 3.0f) << path;
      Run(2.0f);
      float settled = 0;
      for (auto& ref : cart.pieces) {
        ASSERT_TRUE(ref) << path;
        EXPECT_TRUE(ref->alive) << path << " " << ref->object().name;
        settled = std::max(settled, glm::length(ref->rb()->Velocity()));
      }
      EXPECT_LT(settled, 0.1f) << path;
      EXPECT_FALSE(fight().decided) << path;
      TearDown();
    }
}

}  // namespace
}  // namespace battle
