#include "seasonal/adapters/SeasonalEventsInstaller.h"

#include <gtest/gtest.h>

#include "core/controller/ControllerFixture.h"
#include "seasonal/adapters/SeasonalGameAdapters.h"
#include "seasonal/core/SeasonalEventManager.h"
#include "support/LogCapture.h"

namespace seasonal::adapters {
namespace {

using ::core::controller::testing::ControllerFixture;

class SeasonalInstallerTest : public ControllerFixture {};

TEST_F(SeasonalInstallerTest, GrantsHeldDuringThePreloaderArePaidOnceByTheLoadedGame) {
  CurrencyService currency;
  currency.Grant("gems", 30, "seasonal_grand_prize");
  currency.Grant("coins", 1000, "seasonal_grand_prize");
  ASSERT_EQ(currency.HeldCount(), 2u);
  StartGame();
  const int gems = gc->Gems(), coins = gc->Coins();
  currency.FlushHeld();
  currency.FlushHeld();
  EXPECT_EQ(currency.HeldCount(), 0u);
  EXPECT_EQ(gc->Gems(), gems + 30);
  EXPECT_EQ(gc->Coins(), coins + 1000);
}

TEST_F(SeasonalInstallerTest, EachRoundPassesOnItsFirstResultOnly) {
  StartGame();
  SeasonalEventsInstaller::AutoBootstrap();
  SeasonalEventsInstaller::AutoBootstrap();  // one installer, whatever the calls
  // Tests have no network: the packaged time sources fail, and the event starts on the device clock
  // once the installer has waited 5 s for them.
  using engine::time::Clock;
  Clock::SetVirtual(Clock::Now());
  support::LogCapture log;
  for (int i = 0; i < 20 && !core::SeasonalEventManager::Service(); ++i) {
    Frames(1);
    Clock::Advance(0.5);
  }
  Clock::UseReal();
  EXPECT_TRUE(log.Contains("No server time after 5 s: starting the event on the device clock"));
  auto* service = core::SeasonalEventManager::Service();
  ASSERT_NE(service, nullptr);
  std::vector<bool> results;
  auto listening = service->MatchFinished.Subscribe([&](bool won) { results.push_back(won); });
  gc->OnWin();
  gc->OnLose();
  gc->OnWin();
  EXPECT_EQ(results, std::vector<bool>{true});
  engine::scene::Engine::Get().ReloadScene();  // the next round, on a new controller
  Frames(2);
  gc->OnLose();
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace seasonal::adapters
