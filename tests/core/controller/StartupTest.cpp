/*
 * Checks what the controller has set up once the game has started: its state, currencies,
 * upgrades, sound and vibration, and the values test tools can read. Each test fills a save record
 * or starts without one, runs StartGame, then compares the controller with the process-wide
 * systems it drives.
 */
#include "core/controller/ControllerFixture.h"
#include "core/services/Taptic.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Watch.h"
#include "engine/render/Material.h"

namespace core::controller::testing {
namespace {

class StartupTest : public ControllerFixture {
 protected:
  // The pause and vibration switches are process-wide, so they are put back here; otherwise the
  // muted test would leave later tests silent.
  void TearDown() override {
    engine::audio::AudioSystem::Get().SetPaused(false);
    services::Taptic::tapticOn = true;
    ControllerFixture::TearDown();
  }
};

TEST_F(StartupTest, AFirstLaunchStartsInDrawWithNothingAndTheDataLoadedAfterItsEvent) {
  // Starts as true so that the false expected below also proves the listener ran.
  bool loadedWhenRaised = true;
  // Cleared first, so the 1 read at the end can only have been set during the start.
  engine::render::ShaderGlobals::SetGlobalInt("_cracksON", 0);
  engine::scene::Engine::Get().RegisterScene("Game", [&](engine::scene::Scene& scene) {
    gc = &scene.Create("GameController").Add<GameController>();
    gc->Listen(gc->OnDataLoaded, [&] { loadedWhenRaised = gc->dataLoaded(); });
  });
  StartGame();
  EXPECT_FALSE(loadedWhenRaised);
  EXPECT_TRUE(gc->dataLoaded());
  EXPECT_EQ(gc->State(), States::draw);
  EXPECT_EQ(gc->Coins() + gc->Gems() + gc->Skipits(), 0);
  EXPECT_NE(gc->data().firstTimeGameLaunched, save::SaveGame::Date::Min());
  EXPECT_FALSE(gc->data().muted);                                          // sound on by default
  EXPECT_EQ(engine::render::ShaderGlobals::GetGlobalInt("_cracksON"), 1);  // damaged pieces show cracks
}

TEST_F(StartupTest, StoredCurrenciesAndOlderUpgradeLevelsAreTakenIn) {
  save::SaveGame record;
  record.Coins = 120;
  record.Gems = 7;
  record.Skipits = 2;
  // The second entry rises from 2 to 5 to match lvlInk, while lvlOffline at 1 raises nothing,
  // giving {1, 5, 1, 1}.
  record.upgrades = {1, 2, 1, 1};
  record.lvlInk = 5;
  record.lvlOffline = 1;
  StartGame(&record);
  EXPECT_EQ(gc->Coins(), 120);
  EXPECT_EQ(gc->startCoins(), 120);
  EXPECT_EQ(gc->Gems(), 7);
  EXPECT_EQ(gc->Skipits(), 2);
  EXPECT_FALSE(gc->skipitWasSpent());
  EXPECT_EQ(gc->data().upgrades, (std::vector<int>{1, 5, 1, 1}));
  EXPECT_EQ(shell.coinCaptions.back(), 120);
}

TEST_F(StartupTest, SavedSoundAndVibrationChoicesActAtStartThroughTheToggleHandlersPath) {
  save::SaveGame record;
  record.muted = true;
  record.noVibro = true;
  record.isDataRestored = true;  // the one-time sound-on switch has been spent
  StartGame(&record);
  EXPECT_TRUE(engine::audio::AudioSystem::Get().paused());
  EXPECT_FALSE(services::Taptic::tapticOn);
  // The argument means "on", not "muted": true resumes the audio and clears data().muted.
  // MuteVibro reads its argument the same way.
  gc->Mute(true);
  gc->MuteVibro(true);
  EXPECT_FALSE(engine::audio::AudioSystem::Get().paused());
  EXPECT_TRUE(services::Taptic::tapticOn);
  EXPECT_FALSE(gc->data().muted);
  EXPECT_FALSE(gc->data().noVibro);
}

TEST_F(StartupTest, TestToolsReadTheStateCurrenciesAndNumericSaveFields) {
  save::SaveGame record;
  record.gamesWin = 3;
  record.winStreak = 2;
  record.Coins = 40;
  StartGame(&record);
  gc->GiveGems(5);
  // A name that isn't watched throws from value() and fails the test, while a watched value
  // without a number reads as -1, which no expectation here accepts.
  auto number = [](const char* name) { return engine::base::Watch::Read(name).value().number.value_or(-1); };
  EXPECT_EQ(engine::base::Watch::Read("state")->text, "draw");
  EXPECT_EQ(number("coins"), 40);
  EXPECT_EQ(number("gems"), 5);
  EXPECT_EQ(number("save.gamesWin"), 3);
  EXPECT_EQ(number("save.winStreak"), 2);
  EXPECT_EQ(number("save.gamesPlayed"), 0);
  gc->StartFight();
  Frames(30, 0.1f);
  gc->Win();
  EXPECT_EQ(engine::base::Watch::Read("state")->text, "win");
  // The stored 3 plus this win: the watch reads the live save data, not a copy taken at the start.
  EXPECT_EQ(number("save.gamesWin"), 4);
}

}  // namespace
}  // namespace core::controller::testing
