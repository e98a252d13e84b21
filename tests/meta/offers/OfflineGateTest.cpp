/*
 * Drives OfflineGate through a simulated network, games count and event log. TryStartGame either
 * runs a start at once or keeps it behind a popup until a retry succeeds, while Register hands
 * over a freeze and a thaw callback that Tick uses during a round. Unregister ends both the freeze
 * and the wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/offers/OfflineGate.h"

namespace meta::offers {
namespace {

struct GateFixture : ::testing::Test {
  OfflineGate gate;
  bool online = true;
  int games = 5;
  std::vector<std::string> events;
  float scale = 1;
  void SetUp() override {
    // The lambdas read the fixture's fields at call time, so a test can change online or games
    // halfway through.
    gate.SetDevice({[this] { return online; }, [this] { return games; },
                    [this](const char* e) { events.emplace_back(e); }});
    gate.SetConfig(core::config::PlaneModeConfig{});
  }
  void Seconds(float s) {
    for (float t = 0; t < s; t += 0.1f) gate.Tick(0.1f);
  }
};

TEST_F(GateFixture, AFightStartWaitsOfflineAndGoesOnWhenTheNetworkIsBack) {
  int starts = 0;
  online = false;
  gate.TryStartGame([&] { ++starts; });
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(gate.popupShown());
  EXPECT_EQ(events, std::vector<std::string>{"offline_mode_popup"});
  // A retry while still offline keeps the start waiting; the next one, online, runs it exactly
  // once.
  EXPECT_FALSE(gate.ManualRetry());
  online = true;
  EXPECT_TRUE(gate.ManualRetry());
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(gate.popupShown());
  EXPECT_EQ(events.back(), "offline_mode_ingame_popup_off");
}

TEST_F(GateFixture, NewPlayersAndAnUnreadyConfigurationPassAtOnce) {
  int starts = 0;
  online = false;
  games = 0;
  gate.TryStartGame([&] { ++starts; });
  // With no configuration the start passes even at 5 games, and Register does not begin tracking.
  gate.SetConfig(std::nullopt);
  games = 5;
  gate.TryStartGame([&] { ++starts; });
  EXPECT_EQ(starts, 2);
  gate.Register([] {}, [] {});
  EXPECT_FALSE(gate.tracking());
}

TEST_F(GateFixture, TwoOfflineChecksFreezeTheRoundAndTheNetworkFreesIt) {
  gate.Register([&] { scale = 0; }, [&] { scale = 1; });
  ASSERT_TRUE(gate.tracking());
  Seconds(0.5f);
  online = false;
  Seconds(3.2f);  // the next check finds it offline
  // One failed check is not enough to freeze, so a short dropout does not stop the round.
  EXPECT_EQ(scale, 1);
  Seconds(3.2f);  // and the one after
  EXPECT_EQ(scale, 0);
  EXPECT_TRUE(gate.inGamePopupOpen());
  online = true;
  Seconds(1.2f);
  EXPECT_EQ(scale, 1);
  EXPECT_FALSE(gate.popupShown());
}

TEST_F(GateFixture, AnUnloadThawsTheRoundAndDropsItsWaitingStart) {
  int starts = 0;
  gate.Register([&] { scale = 0; }, [&] { scale = 1; });
  online = false;
  Seconds(7);
  ASSERT_EQ(scale, 0);
  gate.TryStartGame([&] { ++starts; });
  gate.Unregister();
  EXPECT_EQ(scale, 1);
  EXPECT_FALSE(gate.popupShown());
  EXPECT_EQ(gate.waitingStarts(), 0);
  online = true;
  // An empty start made online would also release an old one still kept; starts staying 0 shows it
  // was dropped.
  gate.TryStartGame({});
  EXPECT_EQ(starts, 0);
}

}  // namespace
}  // namespace meta::offers
