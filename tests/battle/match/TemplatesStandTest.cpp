#include <gtest/gtest.h>

#include <filesystem>

#include "battle/BattleFixture.h"
#include "battle/arena/ArenaShape.h"
#include "battle/carts/Piece.h"
#include "battle/carts/Rider.h"
#include "battle/match/Arena.h"
#include "engine/assets/Assets.h"

namespace battle::match {
namespace {

using TemplatesStandTest = BattleFixture;

// Every enemy and boss, built as the enemy on flat ground and made physical while the fight is on, keeps
// all its pieces and its rider and stays where it was built: no template falls apart, drives off or
// touches its own rider with a weapon before the fight.
TEST_F(TemplatesStandTest, EveryEnemyAndBossStandsStillAndWholeAtFightStart) {
  for (const char* folder : {"Prefabs/FirstLevels", "Prefabs/Enemies", "Prefabs/StrongEnemies",
                             "Prefabs/StrongEnemiesNew", "Prefabs/Bosses"})
    for (const std::string& file : engine::assets::Assets::List(folder, ".json")) {
      SetUp();
      const std::string path = file.substr(0, file.size() - 5);
      auto t = carts::CartTemplate::Load(path);
      auto& cart =
          carts::CartBuilder::Build(scene(), t, {.position = {10, -3}, .enemy = true, .withDriver = false});
      fight().enemy = cart;
      Run(0.1f);
      cart.Activate();
      Run(0.5f);  // settles onto the ground
      const glm::vec3 seat = cart.seat->transform().Position();
      Run(1.5f);
      int broken = 0;
      for (auto& p : cart.pieces) broken += p && !p->alive;
      EXPECT_EQ(broken, 0) << path;
      EXPECT_FALSE(cart.seat->object().Get<carts::Rider>()->dead) << path;
      EXPECT_LT(glm::distance(seat, cart.seat->transform().Position()), 0.6f) << path;
      TearDown();
    }
}

TEST_F(TemplatesStandTest, EveryArenaBuildsWithItsSpawnPointsAboveTheWater) {
  for (const std::string& file : arena::ArenaShape::List()) {
    Arena& a = BuildArena(scene(), file, {0, 0, 0});
    EXPECT_GT(a.EnemySpawnPoint().Position().y, a.KillingPlaneY()) << file;
    EXPECT_GT(a.PlayerSpawnPoint().Position().y, a.KillingPlaneY()) << file;
  }
}

}  // namespace
}  // namespace battle::match
