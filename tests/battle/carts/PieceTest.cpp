/*
 * Checks how a piece deals, takes and survives damage, and what happens around a hit: the
 * cooldown, breaking loose, the multipliers and the camera shake. Contacts are built by hand and
 * given to the attacking piece, which then lowers the hit points of the piece it touched. That
 * makes the impact speed exact and needs no real collision. Settings changed here are global, so
 * they must not outlast their test.
 */
#include "battle/carts/Piece.h"

#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/carts/CartLayers.h"
#include "core/config/FeatureManager.h"
#include "core/config/RemoteConfigsLoader.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/render/Camera.h"
#include "support/FlagScope.h"

namespace battle::carts {
namespace {

class PieceTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    player = &Blueprint(1, {0, 0});
    enemy = &Blueprint(1, {6, 0}, true);
    Run(0.05f);  // first frames: base hit points
  }
  // Fills in just the touched collider and a relative velocity along x; the attacker is the piece
  // whose handler is called.
  static engine::physics::Contact2D Touch(Piece& other, float speed) {
    engine::physics::Contact2D c;
    c.other = other.object().Get<engine::physics::Collider2D>();
    c.relativeVelocity = {speed, 0};
    return c;
  }
  Piece& PlayerWeapon() { return *player->weapons[0]; }
  Piece& EnemyWheel() { return *enemy->wheels[0]; }

  Cart* player = nullptr;
  Cart* enemy = nullptr;
};

TEST_F(PieceTest, AnImpactDamagesTheOtherPieceByRelativeSpeedTimesOwnDamage) {
  struct Case {
    float speed;
    float hpLost;
  };
  // The sword deals 30: c = min(speed / 25, 1).
  for (Case c : {Case{5, 6}, Case{12.5f, 15}, Case{25, 30}, Case{50, 30}}) {
    SCOPED_TRACE(c.speed);
    Piece& wheel = EnemyWheel();
    wheel.hp = 100;
    // Without this the hit of the row before would still protect the wheel, and the next row would
    // read no loss.
    wheel.cooldown = 0;
    // At speed 5 the factor is 5 / 25 = 0.2, and 0.2 x 30 = 6. At speed 50 it would be 2, is
    // capped at 1, and costs the same 30 as speed 25.
    PlayerWeapon().OnContactEnter2D(Touch(wheel, c.speed));
    EXPECT_NEAR(100 - wheel.hp, c.hpLost, 1e-3f);
  }
}

TEST_F(PieceTest, NoDamageOnTheSameLayerOrDuringTheCooldownAndNeverToARider) {
  Piece& wheel = EnemyWheel();
  Piece& otherWheel = *enemy->wheels[1];
  // Sets the layers equal explicitly, so the test does not rest on how the cart was built.
  otherWheel.object().layer = wheel.object().layer;
  enemy->wheels[1]->OnContactEnter2D(Touch(wheel, 25));
  EXPECT_FLOAT_EQ(wheel.hp, 100);

  PlayerWeapon().OnContactEnter2D(Touch(wheel, 25));
  PlayerWeapon().OnContactEnter2D(Touch(wheel, 25));
  EXPECT_FLOAT_EQ(wheel.hp, 70);  // the second hit fell within 0.2 s
  Run(0.25f);
  PlayerWeapon().OnContactEnter2D(Touch(wheel, 25));
  EXPECT_FLOAT_EQ(wheel.hp, 40);

  // Another piece would lose 30 at this speed; the seat carries the rider and keeps its full hit
  // points.
  PlayerWeapon().OnContactEnter2D(Touch(*enemy->seat, 50));
  EXPECT_FLOAT_EQ(enemy->seat->hp, 100);
  EXPECT_TRUE(enemy->seat->alive);
}

TEST_F(PieceTest, AHitToExactlyZeroBreaksThePieceLooseOntoTheDeadLayer) {
  Piece& weapon = *enemy->weapons[0];  // welded to the seat in the template
  ASSERT_FALSE(weapon.object().GetAll<engine::physics::FixedJoint2D>().empty());
  int broken = 0;
  fight().pieceBroken = [&](Piece&) { ++broken; };
  // The first hit leaves 40 of 100, which marks the cart as damaged but breaks nothing. The second
  // lands on exactly zero, so zero itself has to count as broken.
  weapon.Hit(60);
  EXPECT_TRUE(enemy->damaged);
  weapon.Hit(40);
  EXPECT_FALSE(weapon.alive);
  EXPECT_FLOAT_EQ(weapon.damage, 0);
  EXPECT_EQ(weapon.object().layer, CartLayers::kDeadParts);
  EXPECT_EQ(broken, 1);
  // The joints are checked a frame later than the other effects, which show directly after the
  // hit.
  Run(0.05f);
  EXPECT_TRUE(weapon.object().GetAll<engine::physics::FixedJoint2D>().empty());
  // A piece that is already broken must not be reported again.
  weapon.Hit(10);
  EXPECT_EQ(broken, 1);
}

TEST_F(PieceTest, PlayerDamageMultipliersScaleDealtAndTakenImpacts) {
  core::config::FeatureManager flags;
  core::config::FightConfig fightConfig;
  fightConfig.damagePlayerMult = 2;
  fightConfig.damageIncomingPlayerMult = 0.5f;
  core::config::RemoteConfigsLoader::Replace(std::make_shared<const core::config::FightConfig>(fightConfig));
  // The plain factor is 12.5 / 25 = 0.5. The player's own hit doubles it to 1, a hit on the player
  // halves it to 0.25, and with neither it stays 0.5.
  EXPECT_FLOAT_EQ(Piece::ImpactFactor(12.5f, true, false), 1.0f);
  EXPECT_FLOAT_EQ(Piece::ImpactFactor(12.5f, false, true), 0.25f);
  EXPECT_FLOAT_EQ(Piece::ImpactFactor(12.5f, false, false), 0.5f);
  // The replaced configuration is shared, so leaving it would change damage in later tests.
  core::config::RemoteConfigsLoader::ResetToDefaults();
}

TEST_F(PieceTest, AHardSoundingHitShakesTheMainCameraSidewaysThenLetsItRest) {
  support::FlagScope flags;
  auto& camera = scene().Create("Main Camera");
  camera.tag = "MainCamera";
  camera.Add<engine::render::Camera>();
  // A resting place away from zero shows that the shake returns to where the camera was, not to
  // the origin.
  camera.transform.localPosition = {1, 2, -50};
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    flags.Set<core::config::FightConfig>([on](auto& c) { c.cameraShake = on; });
    Piece& wheel = EnemyWheel();
    wheel.hp = 100;
    wheel.cooldown = 0;
    PlayerWeapon().OnContactEnter2D(Touch(wheel, 25));  // the sword's 30 sounds; c = 1
    Run(0.05f);
    EXPECT_EQ(camera.transform.localPosition.x != 1, on);
    EXPECT_FLOAT_EQ(camera.transform.localPosition.y, 2);
    // By 0.3 s after the hit the camera is back at x = 1, which the next pass of the loop relies
    // on.
    Run(0.25f);
    EXPECT_NEAR(camera.transform.localPosition.x, 1, 1e-4f);
  }
}

}  // namespace
}  // namespace battle::carts
