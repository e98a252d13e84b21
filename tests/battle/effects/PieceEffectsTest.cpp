/*
 * Breaks and hits the first wheel of an enemy cart and looks at what appears in the scene.
 * Breaking runs from DeadlyHit through the fight's pieceBroken hook to PieceEffects::Break, while
 * hits call PieceEffects::Hit directly. Flags, colours and speeds must be set before the blow,
 * since the effect takes them at that moment.
 */
#include "battle/effects/PieceEffects.h"

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/carts/CartLook.h"
#include "battle/carts/Piece.h"
#include "battle/effects/Debris.h"
#include "core/config/RemoteConfigs.h"
#include "engine/physics/Body2D.h"
#include "engine/render/MeshRenderer.h"
#include "support/FlagScope.h"

namespace battle::effects {
namespace {

using carts::Piece;
using engine::scene::Object;

class PieceEffectsTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    enemy = &Blueprint(1, {6, 0}, true);
    Run(0.05f);
    // This hook is the link from a broken piece to its effect; the tests that call DeadlyHit rely
    // on it.
    fight().pieceBroken = [](Piece& p) { PieceEffects::Break(p); };
  }
  int Count(const std::string& name) {
    int n = 0;
    // Looks at root objects alone and skips those already destroyed but still listed, so an effect
    // on its way out is not counted.
    for (auto& o : scene().roots())
      if (o->name == name && !o->IsDestroyed()) ++n;
    return n;
  }
  Object* Find(const std::string& name) { return scene().Find(name); }
  static bool CastsShadow(const Piece& p) {
    for (auto* r : p.object().GetAllInChildren<engine::render::MeshRenderer>(true))
      if (r->blobShadow) return true;
    return false;
  }

  carts::Cart* enemy = nullptr;
  support::FlagScope flags;
};

TEST_F(PieceEffectsTest, ABrokenPieceDropsItsShadowAndShattersInItsSidesColourFlyingOnWithIt) {
  Piece& wheel = *enemy->wheels[0];
  ASSERT_TRUE(CastsShadow(wheel));
  // The wheel has to be a dynamic body with its speed before it breaks, for the chunks to have a
  // motion to inherit.
  wheel.rb()->SetType(engine::physics::BodyType::dynamic);
  wheel.rb()->SetVelocity({40, 0});
  wheel.DeadlyHit();
  EXPECT_FALSE(CastsShadow(wheel));
  Object* burst = Find("BreakEffect");
  ASSERT_NE(burst, nullptr);
  ASSERT_FALSE(burst->children().empty());
  for (auto& chunk : burst->children()) {
    EXPECT_EQ(chunk->Get<engine::render::MeshRenderer>()->material.color, carts::CartLook::kEnemy);
    // Half of the wheel's 40 is the bound, which leaves room for a chunk's own scatter backwards.
    EXPECT_GT(chunk->Get<Debris>()->velocity.x, 20) << "the piece's own 40 units a second carry on";
  }
}

TEST_F(PieceEffectsTest, ABossPieceShattersInItsOwnColour) {
  enemy->isBoss = true;
  Piece& wheel = *enemy->wheels[0];
  ASSERT_FALSE(wheel.meshes.empty());
  // A boss's burst takes the colour of the piece's first mesh instead of the enemy side's, so a
  // colour unlike the side's is painted on that mesh.
  wheel.meshes.front()->material.color = {0.2f, 0.7f, 0.3f, 1};
  wheel.DeadlyHit();
  Object* burst = Find("BreakEffect");
  ASSERT_TRUE(burst && !burst->children().empty());
  EXPECT_EQ(burst->children().front()->Get<engine::render::MeshRenderer>()->material.color,
            glm::vec4(0.2f, 0.7f, 0.3f, 1));
}

TEST_F(PieceEffectsTest, WithInkAPieceSplatsInItsInkAndIsGoneATenthOfASecondLater) {
  flags.Set<core::config::InkConfig>([](auto& c) { c.spawnInk = true; });
  Piece& wheel = *enemy->wheels[0];
  wheel.inkColor = {0.9f, 0.1f, 0.6f, 1};
  wheel.DeadlyHit();
  EXPECT_EQ(Count("BreakEffect"), 0);
  Object* splat = Find("InkSplat");
  ASSERT_NE(splat, nullptr);
  EXPECT_EQ(splat->Get<engine::render::ParticleSystem>()->settings.startColor, wheel.inkColor);
  // The two looks, at 0.05 and 0.15 seconds, lie on either side of the tenth of a second after
  // which the piece is switched off.
  Run(0.05f);
  EXPECT_TRUE(wheel.object().activeSelf());
  Run(0.1f);
  EXPECT_FALSE(wheel.object().activeSelf());
}

TEST_F(PieceEffectsTest, AHitSparksWhenGlancingAndFlashesWhenStrong) {
  struct Case {
    float c;
    int sparks, flashes;
  };
  for (Case k : {Case{0.2f, 0, 0}, Case{0.5f, 1, 0}, Case{0.9f, 0, 1}}) {
    SCOPED_TRACE(k.c);
    // No frame runs between the cases, so earlier effects are still there; only the difference
    // tells what this hit added. The values show that a flash replaces the spark and does not join
    // it: 0.5 gives a spark alone, 0.9 a flash alone.
    const int sparks = Count("SparkEffect"), flashes = Count("HitEffect");
    PieceEffects::Hit(*enemy->wheels[0], k.c);
    EXPECT_EQ(Count("SparkEffect") - sparks, k.sparks);
    EXPECT_EQ(Count("HitEffect") - flashes, k.flashes);
  }
}

}  // namespace
}  // namespace battle::effects
