#include <gtest/gtest.h>

#include <string>

#include "battle/BattleFixture.h"
#include "battle/carts/CartLayers.h"
#include "battle/carts/Piece.h"
#include "battle/weapons/ActivateButton.h"
#include "battle/weapons/CannonLauncherScript.h"
#include "battle/weapons/Jet.h"
#include "battle/weapons/Propeller.h"
#include "battle/weapons/RailgunScript.h"
#include "battle/weapons/RocketMissile.h"
#include "engine/ui/Button.h"
#include "meta/inventory/PartBuilder.h"
#include "support/FlagScope.h"

namespace battle::weapons {
namespace {

using carts::Piece;

// A player's cart standing alone on the ground with one catalogue part; the fight is on.
class LaunchersTest : public BattleFixture {
 protected:
  Piece& Place(const char* id) {
    player = &Blueprint(1, {0, -4.4f}, false, false);
    const auto* part = meta::inventory::CartPartCatalog::Packaged().Find(id);
    Piece& p = meta::inventory::PartBuilder::Place(*player, *part,
                                                   player->transform().TransformPoint({0.6f, 1.2f, 0}));
    state = carts::GameState::draw;
    Run(0.1f);
    player->Activate();
    state = carts::GameState::play;
    fight().fightStarted.Raise();
    return p;
  }
  int Count(const char* name) {
    int n = 0;
    for (auto& root : scene().roots())
      if (root->name == name && !root->IsDestroyed()) ++n;
    return n;
  }
  carts::Cart* player = nullptr;
};

// A projectile that broke in flight, or was left stuck to something, comes back from the pool whole: its
// hit points, damage, side layer and fuse are new.
TEST_F(LaunchersTest, APooledProjectileIsReArmedFullyAtEveryLaunch) {
  Piece& gun = Place("GrenadeLauncher");
  auto& launcher = *gun.object().Get<CannonLauncherScript>();
  ASSERT_EQ(launcher.projectilePool.size(), 5u);
  engine::scene::Object& first = *launcher.projectilePool[0];
  Run(2.1f);  // the first automatic shot comes 2 s into the fight
  ASSERT_EQ(launcher.shots, 1);
  auto& piece = *first.Get<Piece>();
  piece.DeadlyHit();
  EXPECT_EQ(first.layer, carts::CartLayers::kDeadParts);
  launcher.poolIndex = 0;
  launcher.LaunchProjectile();
  EXPECT_TRUE(piece.alive);
  EXPECT_EQ(piece.hp, launcher.projHP);
  EXPECT_GT(piece.damage, 0);
  EXPECT_EQ(first.layer, carts::CartLayers::kPlayer);
  auto& grenade = *first.Get<RocketMissile>();
  EXPECT_FALSE(grenade.exploded);
  Run(grenade.detonationTime + 0.1f);  // a grenade thrown again has a fuse again
  EXPECT_TRUE(grenade.exploded);
}

// The player's projectiles belong to no cart: breaking one counts as no enemy piece destroyed.
TEST_F(LaunchersTest, ThePlayersOwnProjectilesDoNotCountAsEnemyPieces) {
  int destroyed = 0;
  fight().quest = [&](core::save::Quest::Types type, float, bool) {
    if (type == core::save::Quest::Types::destroyXsegments) ++destroyed;
  };
  Piece& gun = Place("Cannon");
  auto& launcher = *gun.object().Get<CannonLauncherScript>();
  Run(2.1f);
  auto& ball = *launcher.projectilePool[0]->Get<Piece>();
  EXPECT_TRUE(ball.isPlayer);
  EXPECT_FALSE(ball.cart);
  ball.DeadlyHit();
  EXPECT_EQ(destroyed, 0);
}

TEST_F(LaunchersTest, RailgunShotsRemoveThemselvesAndDoNotPileUp) {
  Piece& gun = Place("Railgun");
  auto& rail = *gun.object().Get<RailgunScript>();
  Run(12);
  EXPECT_GE(rail.shots, 6);
  EXPECT_LE(Count("Projectile"), 2);  // each lives 1.5 s, one comes every 1.5 s
}

TEST_F(LaunchersTest, PropellerLiftFallsOffNearItsCeiling) {
  Propeller p;  // defaults: full lift to 10.8, none from 18, none while rising fast near the top
  const std::tuple<float, float, float> cases[] = {
      {0, 5, 1}, {10.8f, 0, 1}, {14.4f, 0, 0.5f}, {14.4f, 1, 0.25f}, {14.4f, 2, 0}, {18, 0, 0}, {25, -3, 0}};
  for (auto [y, vy, factor] : cases) EXPECT_NEAR(p.LiftFactor(y, vy), factor, 1e-4f) << y << " " << vy;
}

}  // namespace
}  // namespace battle::weapons

namespace battle::weapons {
namespace {

// The fight buttons of the player's parts, as the shell makes them.
class PartButtonsTest : public LaunchersTest {
 protected:
  ActivateButton& Button(CartPartType type) {
    auto& o = scene().Create(std::string("Activate") + meta::inventory::NameOf(type));
    o.Add<engine::ui::Button>();
    auto& b = o.Add<ActivateButton>();
    b.type = type;
    o.SetActive(false);
    return b;
  }
};

TEST_F(PartButtonsTest, AJetPushesOnlyWhileItsButtonIsHeldAndStopsAtTheResult) {
  ActivateButton& jetButton = Button(CartPartType::Jet);
  ActivateButton& other = Button(CartPartType::Propeller);
  Piece& part = Place("Jet");
  EXPECT_TRUE(jetButton.object().activeSelf());  // shown by the part
  EXPECT_FALSE(other.object().activeSelf());
  auto& jet = *part.object().Get<Jet>();
  const float x = part.transform().Position().x;
  other.Press();
  EXPECT_FALSE(jet.isActive);
  jetButton.Press();
  Run(1.5f);
  EXPECT_TRUE(jet.isActive);
  EXPECT_GT(part.transform().Position().x, x + 0.5f);  // pushed along its own axis
  fight().fightEnded.Raise();
  EXPECT_FALSE(jet.isActive);
  jetButton.Release();  // after the result: nothing more changes
  EXPECT_FALSE(jet.isActive);
}

TEST_F(PartButtonsTest, InTriggerModeACannonFiresWhileHeldAndGreysItsButtonWhileReloading) {
  support::FlagScope flags;
  flags.Set<core::config::FightConfig>([](auto& c) { c.triggerCannons = true; });
  ActivateButton& button = Button(CartPartType::Cannon);
  Piece& gun = Place("Cannon");
  auto& launcher = *gun.object().Get<CannonLauncherScript>();
  ASSERT_TRUE(launcher.TriggerMode());
  Run(3);
  EXPECT_EQ(launcher.shots, 0);  // nothing without the button
  button.Press();
  EXPECT_EQ(launcher.shots, 1);  // at once: it had reloaded
  EXPECT_FALSE(button.Interactable());
  Run(launcher.firerate + 0.1f);  // held: once per fire rate
  EXPECT_EQ(launcher.shots, 2);
  button.Release();
  Run(3 * launcher.firerate);
  EXPECT_EQ(launcher.shots, 2);
  EXPECT_TRUE(button.Interactable());
}

}  // namespace
}  // namespace battle::weapons
