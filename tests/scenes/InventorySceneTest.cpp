/*
 * Checks, in the assembled game scene, that a streak chest's parts reach both the save record and
 * the reward tiles. The chest booster exposes three callables: one picks part ids, one adds them
 * to the record, one builds a tile for an id. The test calls them in that order and runs frames in
 * between for the animated additions.
 */
#include <gtest/gtest.h>

#include "core/controller/GameController.h"
#include "core/save/SaveManager.h"
#include "core/save/SessionCounter.h"
#include "engine/scene/Engine.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/inventory/RewardItem.h"
#include "platform/sdk/Sdk.h"
#include "progression/panels/StreakChestBooster.h"
#include "scenes/GameScene.h"
#include "support/FlagScope.h"
#include "support/MemoryPreferences.h"

namespace scenes {
namespace {

using core::controller::GameController;

// The assembled game scene with the inventory switched on and the first chest at two wins.
class InventorySceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::prefs::Preferences::Set(&prefs);
    saves = std::make_unique<core::save::SaveManager>(prefs, core::save::SaveSettings{.exportKey = "k3y!ab"});
    core::save::SaveManager::Set(saves.get());
    platform::sdk::Sdk::Get().Start({.initSeconds = 0});
    core::save::SessionCounter::ResetRun();
    // The feature is switched on before the scene loads, so the scene is built with the inventory
    // in it.
    flags.Set<core::config::CartCustomizerConfig>([](auto& c) {
      c.isEnabled = true;
      c.firstChestShowLevel = 2;
    });
    engine::scene::Engine::Get().Reset();
    RegisterGameScene();
    engine::scene::Engine::Get().LoadScene(kGameSceneName);
    Frames(2);
  }
  void TearDown() override {
    // The scene is torn down while the save manager and the preferences are still installed; the
    // globals are cleared only after it.
    engine::scene::Engine::Get().Reset();
    core::save::SaveManager::Set(nullptr);
    platform::prefs::Preferences::Set(nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::scene::Engine::Get().Frame(1.0f / 60);
  }
  engine::scene::Scene& scene() { return engine::scene::Engine::Get().Active(); }

  support::FlagScope flags;
  support::MemoryPreferences prefs;
  // Works on prefs, so it is declared after it: members are destroyed in reverse order, and the
  // manager goes first.
  std::unique_ptr<core::save::SaveManager> saves;
};

TEST_F(InventorySceneTest, TheFirstStreakChestPaysItsFixedPartsIntoTheRecordAndShowsTheirTiles) {
  GameController* gc = GameController::Inst();
  ASSERT_NE(gc, nullptr);
  EXPECT_TRUE(gc->hooks.inventory.Bound());
  // Two wins match the firstChestShowLevel set in SetUp, which makes this the first chest.
  gc->data().gamesWin = 2;
  auto* chest = scene().FindComponent<progression::panels::StreakChestBooster>(true);
  ASSERT_NE(chest, nullptr);
  ASSERT_TRUE(chest->generateReward && chest->addRewards && chest->makeReward);
  const auto ids = chest->generateReward(3);
  EXPECT_EQ(ids, (std::vector<std::string>{"Sword7", "Shield01", "Jet"}));
  chest->addRewards(ids);
  Frames(90);  // the animated groups land within 1 s
  // The map sorts by id, so the parts stand in another order here than in ids.
  EXPECT_EQ(gc->data().cartParts, (std::map<std::string, int>{{"Jet", 1}, {"Shield01", 1}, {"Sword7", 1}}));
  auto* box = chest->rewardsContainer.Get();
  ASSERT_NE(box, nullptr);
  // Tiles are added in the order of ids, so the front one is Sword7 and the back one Jet.
  for (const auto& id : ids) chest->makeReward(*box, id);
  const auto tiles = box->GetAllInChildren<meta::inventory::RewardItem>(true);
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles.front()->partData()->id, "Sword7");
  EXPECT_TRUE(tiles.front()->newBadge->activeSelf());  // the first chest leads with the newest part
  EXPECT_FALSE(tiles.back()->newBadge->activeSelf());
}

}  // namespace
}  // namespace scenes
