#include "seasonal/adapters/SeasonalEventsInstaller.h"

#include <gtest/gtest.h>

#include "core/controller/ControllerFixture.h"
#include "seasonal/adapters/SeasonalGameAdapters.h"
#include "seasonal/core/SeasonalEventManager.h"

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
  Frames(10);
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
