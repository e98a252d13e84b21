#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/BattleFixture.h"
#include "battle/carts/Piece.h"
#include "battle/weapons/CannonLauncherScript.h"
#include "battle/weapons/HarpoonPulling.h"
#include "battle/weapons/RailgunScript.h"
#include "engine/physics/Body2D.h"
#include "meta/inventory/PartBuilder.h"

namespace battle::weapons {
namespace {

using carts::Cart;
using carts::Piece;

// A beam over both wheels and a post up to the seat.
const std::vector<std::vector<glm::vec2>> kDrawing{{{-1.9f, 0.1f}, {1.9f, 0.1f}}, {{0, 0.2f}, {0, 1.1f}}};

// Two drawn carts that stand still on the ground, 9 units apart; the player's carries one catalogue part
// beside its seat, so only that part can decide anything.
class WeaponsFightTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    player = &Blueprint(1, {0, -4.4f}, false, false);
    auto t = carts::CartTemplate::Load("Prefabs/Enemies/EnemyCart_1");
    enemy =
        &carts::CartBuilder::Build(scene(), t, {.position = {9, -4.4f}, .enemy = true, .withDriver = false});
    fight().enemy = *enemy;
    draw = &DrawOn(*player, kDrawing);
    fight().winFight = [this] { ++wins; };
    fight().lose = [this] { ++losses; };
  }

  Piece& Place(const char* partId, glm::vec2 at = {0.6f, 1.2f}) {
    const auto* part = meta::inventory::CartPartCatalog::Packaged().Find(partId);
    EXPECT_NE(part, nullptr) << partId;
    return meta::inventory::PartBuilder::Place(*player, *part, player->transform().TransformPoint({at, 0}));
  }

  void Fight(float seconds) {
    state = carts::GameState::draw;
    Run(0.1f);  // the parts' first frames: pools built, buttons bound
    StartFight(draw);
    fight().fightStarted.Raise();
    Run(seconds);
  }

  int BrokenEnemyPieces() const {
    int broken = 0;
    for (auto& ref : enemy->pieces)
      if (const Piece* p = ref.Get(); p && (!p->alive || p->hp <= 0)) ++broken;
    return broken;
  }

  float HpLost() const {
    float lost = 0;
    for (auto& ref : enemy->pieces)
      if (const Piece* p = ref.Get()) lost += p->baseHP - p->hp;
    return lost;
  }

  Cart* player = nullptr;
  Cart* enemy = nullptr;
  drawing::Draw* draw = nullptr;
  int wins = 0, losses = 0;
};

// Every part that fires does harm in a fight of a few seconds: it breaks the enemy's pieces or kills its
// rider, and never the player's own.
TEST_F(WeaponsFightTest, EachWeaponBreaksPiecesOrKillsTheRider) {
  for (const char* id : {"Cannon", "Machinegun", "Pistol", "Mortar", "RocketLauncher", "GrenadeLauncher",
                         "Rocket", "Railgun", "GoldenCannon"}) {
    SCOPED_TRACE(id);
    TearDown();
    SetUp();
    Place(id);
    Fight(9);
    EXPECT_TRUE(BrokenEnemyPieces() > 0 || wins > 0)
        << "broken " << BrokenEnemyPieces() << ", wins " << wins << ", hp lost " << HpLost();
    EXPECT_EQ(losses, 0);
  }
}

// A harpoon whose pull never ended (its hooked body went away) is thrown again by the pool as new, so it
// can hook again.
TEST_F(WeaponsFightTest, APooledHarpoonLeftHookedIsReArmedWhenThrownAgain) {
  Place("Harpoon");
  Fight(0.1f);
  engine::scene::Ref<HarpoonPulling> stuck;
  for (int frame = 0; frame < 6 * 60 && !stuck; ++frame) {
    Run(1 / 60.0f);
    for (auto* h : scene().FindComponents<HarpoonPulling>())
      if (h->hasStuck && !h->pullingPlayer && h->hookedEnemyRb) stuck = *h;
  }
  ASSERT_TRUE(stuck) << "no harpoon hooked the enemy";
  stuck->hookedEnemyRb = {};  // as when the hooked body is destroyed mid-pull: the pull can never end
  Run(0.5f);
  ASSERT_TRUE(stuck);
  EXPECT_TRUE(stuck->isPulling);
  bool rearmed = false;
  for (int frame = 0; frame < 15 * 60 && !rearmed && stuck; ++frame) {
    Run(1 / 60.0f);
    rearmed = stuck && !stuck->hasStuck;
  }
  EXPECT_TRUE(rearmed) << (stuck ? "still stuck" : "destroyed");
}

}  // namespace
}  // namespace battle::weapons

namespace battle::weapons {
namespace {

// A harpoon that strikes the enemy holds on and drags it toward the muzzle, then lets go and is made anew.
TEST_F(WeaponsFightTest, AHarpoonPullsTheEnemyTowardTheLauncher) {
  Piece& gun = Place("Harpoon");
  auto& launcher = *gun.object().Get<CannonLauncherScript>();
  const float enemyAt = enemy->seat->transform().Position().x;
  Fight(0.1f);
  bool hooked = false;
  float closest = enemyAt;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    Run(1 / 60.0f);
    for (auto* h : scene().FindComponents<HarpoonPulling>())
      hooked = hooked || (h->hasStuck && !h->pullingPlayer);
    closest = std::min(closest, enemy->seat->transform().Position().x);
  }
  EXPECT_TRUE(hooked);
  EXPECT_LT(closest, enemyAt - 0.3f);
  EXPECT_GE(launcher.shots, 2);
}

}  // namespace
}  // namespace battle::weapons
