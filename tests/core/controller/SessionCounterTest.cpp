/*
 * Checks that the session number rises once per app run, however many rounds reload the scene, and
 * that a rise lasts only if the run saved. Scene reloads stand for rounds, and NewAppRun for
 * quitting and launching again.
 */
#include "core/save/SessionCounter.h"

#include "core/controller/ControllerFixture.h"

namespace core::controller::testing {
namespace {

// The real game scene's order: the controller first, then the counter.
class SessionCounterTest : public ControllerFixture {
 protected:
  void SetUp() override {
    ControllerFixture::SetUp();
    save::SessionCounter::ResetRun();
    engine::scene::Engine::Get().RegisterScene("Game", [this](engine::scene::Scene& scene) {
      gc = &scene.Create("GameController").Add<GameController>();
      gc->Listen(gc->OnSessionStart, [this] { ++sessionStarts; });
      scene.Create("SessionCounter").Add<save::SessionCounter>();
    });
  }
  // Drops the engine, the counter's per-run state and the cached save, but leaves prefs alone, so
  // the next start knows only what was stored.
  void NewAppRun() {
    engine::scene::Engine::Get().Reset();
    save::SessionCounter::ResetRun();
    saves->ClearCache();
  }
  int sessionStarts = 0;
};

TEST_F(SessionCounterTest, OneSessionPerAppRunWhateverTheRounds) {
  StartGame();
  for (int round = 0; round < 9; ++round) {
    // Saving in each round puts session 1 into storage, which is why the next app run counts to 2.
    gc->Save();
    engine::scene::Engine::Get().ReloadScene();
    Frames(2);
  }
  EXPECT_EQ(gc->data().session, 1);
  EXPECT_EQ(sessionStarts, 1);
  EXPECT_EQ(prefs.GetNumber("tab_first_open_seeded"), 1);

  NewAppRun();
  StartGame();
  EXPECT_EQ(gc->data().session, 2);
  EXPECT_EQ(prefs.GetNumber("tab_first_open_shop"), std::nullopt);  // seeded once, at session 1
}

TEST_F(SessionCounterTest, ARunThatNeverSavedCountsTheSameSessionAgain) {
  StartGame();
  EXPECT_EQ(gc->data().session, 1);
  NewAppRun();
  StartGame();
  EXPECT_EQ(gc->data().session, 1);
}

}  // namespace
}  // namespace core::controller::testing
