#include "ControllerFixture.h"
#include "core/controller/WebPageLimits.h"

namespace core::controller::testing {
namespace {

using platform::sdk::AdFormat;
using platform::sdk::Sdk;

// The ad point with an interstitial loaded and no page in the scene: which of interstitial and nothing it
// shows, and that its callback runs exactly once either way.
class AdPointTest : public ControllerFixture {};

struct AdPointCase {
  const char* name;
  bool pageOn;
  int wins, interAfterWins, pageFirstLevel;
  float pageFrequency;
  bool interstitial;  // shown; else the callback runs at once
};

TEST_F(AdPointTest, ShowsTheInterstitialOnlyWhereItsLimitsAllow) {
  const AdPointCase cases[] = {
      {"page off, enough wins", false, 2, 2, 5, 0.4f, true},
      {"page off, too few wins", false, 1, 2, 5, 0.4f, false},
      {"page on, below its first level: no ad at all", true, 4, 0, 5, 0.4f, false},
      {"page on, split to the interstitial", true, 5, 0, 5, 0.0f, true},
      {"page on and chosen, but no page in the scene", true, 5, 0, 5, 1.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Configure<config::VESKConfig>([&](config::VESKConfig& v) { v.ShowInterAfterXWins = c.interAfterWins; });
    Configure<config::LQConfig>([&](config::LQConfig& l) {
      l.isEnabled = c.pageOn;
      l.url = "http://page.test/";
      l.firstShowLevel = c.pageFirstLevel;
      l.minGamesBetween = -1;
      l.minSecondsBetween = 0;
      l.lqFrequency = c.pageFrequency;
    });
    save::SaveGame record;
    record.gamesWin = c.wins;
    StartGame(&record);
    Sdk::Get().Tick(1.0f);
    auto& unit = Sdk::Get().ads.Unit(AdFormat::interstitial);
    ASSERT_TRUE(unit.IsReady());

    int runs = 0;
    gc->ShowInterstitialOrLQ([&](bool ok) { runs += ok ? 1 : 100; }, false, "nextlevel");
    EXPECT_EQ(unit.IsShowing(), c.interstitial);
    EXPECT_EQ(runs, c.interstitial ? 0 : 1);
    Sdk::Get().Tick(4.0f);  // unseen, the test ad counts down and closes itself
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(gc->LQPending());

    const auto& stored = *gc->loadedData();
    const bool eligible = c.pageOn && c.wins >= c.pageFirstLevel;
    EXPECT_EQ(stored.timerStorage.count(WebPageLimits::kLastShownKey), eligible ? 1u : 0u);
    if (c.pageOn && !eligible) {
      EXPECT_EQ(stored.intStorage.count(WebPageLimits::kGamesKey), 0u);
    }
  }
}

}  // namespace
}  // namespace core::controller::testing
