#include "scenes/GameScene.h"

#include <gtest/gtest.h>

#include "core/controller/GameController.h"
#include "core/save/SaveManager.h"
#include "core/save/SessionCounter.h"
#include "engine/scene/Engine.h"
#include "platform/sdk/Sdk.h"
#include "progression/panels/StreakCounter.h"
#include "support/FlagScope.h"
#include "support/MemoryPreferences.h"

namespace scenes {
namespace {

using core::controller::GameController;

// The assembled game scene, headless: the controller is made and started before the components that
// need it, so the session is counted at the first load and the round begins in the drawing.
class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::prefs::Preferences::Set(&prefs);
    saves = std::make_unique<core::save::SaveManager>(prefs, core::save::SaveSettings{.exportKey = "k3y!ab"});
    core::save::SaveManager::Set(saves.get());
    platform::sdk::Sdk::Get().Start({.initSeconds = 0});
    core::save::SessionCounter::ResetRun();
    engine::scene::Engine::Get().Reset();
    RegisterGameScene();
  }
  void TearDown() override {
    engine::scene::Engine::Get().Reset();
    core::save::SaveManager::Set(nullptr);
    platform::prefs::Preferences::Set(nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::scene::Engine::Get().Frame(1.0f / 60);
  }
  support::MemoryPreferences prefs;
  std::unique_ptr<core::save::SaveManager> saves;
};

TEST_F(GameSceneTest, TheControllerStartsFirstSoTheSessionCountsOnceAcrossRounds) {
  auto& engine = engine::scene::Engine::Get();
  engine.LoadScene(kGameSceneName);
  Frames(1);
  GameController* gc = GameController::Inst();
  ASSERT_NE(gc, nullptr);
  EXPECT_TRUE(gc->dataLoaded());
  EXPECT_EQ(gc->State(), core::controller::States::draw);
  EXPECT_EQ(gc->data().session, 1);
  for (int round = 0; round < 3; ++round) {
    engine.ReloadScene();
    Frames(2);
  }
  ASSERT_NE(GameController::Inst(), nullptr);  // each round's new controller, on the cached record
  EXPECT_EQ(GameController::Inst()->data().session, 1);
}

TEST_F(GameSceneTest, TheBestStreakIsRecordedAfterAWinWhileTheStreakFeatureIsOff) {
  support::FlagScope flags;  // StreakEnabled stays off
  engine::scene::Engine::Get().LoadScene(kGameSceneName);
  Frames(1);
  GameController* gc = GameController::Inst();
  ASSERT_NE(gc, nullptr);
  gc->data().bestStreak = 2;
  gc->data().winStreak = 6;
  gc->OnWin.Raise();
  EXPECT_EQ(gc->data().bestStreak, 6);
  auto* counter =
      engine::scene::Engine::Get().Active().FindComponent<progression::panels::StreakCounter>(true);
  ASSERT_NE(counter, nullptr);
  ASSERT_TRUE(counter->winStreakObject);
  EXPECT_FALSE(counter->winStreakObject->activeSelf());
}

}  // namespace
}  // namespace scenes
