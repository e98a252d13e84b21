#include "platform/sdk/AdUnit.h"

#include <gtest/gtest.h>

#include <optional>

namespace platform::sdk {
namespace {

struct RecordingPresenter : AdPresenter {
  std::vector<AdView> shown;
  int hidden = 0;
  void ShowAd(const AdView& view) override { shown.push_back(view); }
  void HideAd(AdFormat) override { ++hidden; }
};

AdUnit ReadyUnit(AdFormat format, AdPresenter* presenter) {
  AdUnit unit(format, AdFormatSettings::For(format));
  unit.SetPresenter(presenter);
  unit.Load();
  unit.Tick(1.0f);
  return unit;
}

TEST(AdUnitTest, EveryFormatLoadsShowsAsTestAdAndEndsInItsCallback) {
  for (int i = 0; i < kAdFormatCount; ++i) {
    const auto format = static_cast<AdFormat>(i);
    SCOPED_TRACE(AdFormatName(format));
    RecordingPresenter screen;
    AdUnit unit = ReadyUnit(format, &screen);
    ASSERT_TRUE(unit.IsReady());
    std::optional<bool> done;
    ASSERT_TRUE(unit.Show("p", [&](bool completed) { done = completed; }));
    ASSERT_FALSE(screen.shown.empty());
    EXPECT_EQ(screen.shown.front().label, "Test ad");
    for (int t = 0; t < 10; ++t) unit.Tick(1.0f);
    unit.Close();
    unit.Hide();
    EXPECT_EQ(done, true);
    EXPECT_EQ(screen.hidden, 1);
  }
}

TEST(AdUnitTest, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
  RecordingPresenter screen;
  AdUnit unit = ReadyUnit(AdFormat::rewardedVideo, &screen);
  std::optional<bool> earned;
  unit.Show("chest", [&](bool e) { earned = e; });
  unit.Tick(2.0f);
  EXPECT_FALSE(unit.View().canClose);
  unit.Close();  // early: allowed, but no reward
  EXPECT_EQ(earned, false);

  unit.Tick(1.0f);  // reloads
  ASSERT_TRUE(unit.IsReady());
  unit.Show("chest", [&](bool e) { earned = e; });
  unit.Tick(5.0f);
  EXPECT_TRUE(unit.View().canClose);
  unit.Close();
  EXPECT_EQ(earned, true);
}

TEST(AdUnitTest, InterstitialCannotBeClosedDuringItsCountdown) {
  RecordingPresenter screen;
  AdUnit unit = ReadyUnit(AdFormat::interstitial, &screen);
  bool closed = false;
  unit.Show("between_rounds", [&](bool) { closed = true; });
  unit.Tick(1.5f);
  unit.Close();
  EXPECT_FALSE(closed);
  EXPECT_EQ(screen.shown.back().secondsLeft, 1.5f);  // each whole second redraws the countdown
  unit.Tick(1.5f);
  unit.Close();
  EXPECT_TRUE(closed);
}

TEST(AdUnitTest, NoFillMeansNeverReadyUntilFillReturns) {
  AdUnit unit(AdFormat::interstitial, AdFormatSettings::For(AdFormat::interstitial));
  int changes = 0;
  auto sub = unit.availabilityChanged.Subscribe([&](bool) { ++changes; });
  unit.SetNoFill(true);
  unit.Load();
  unit.Tick(1.0f);
  EXPECT_EQ(unit.State(), AdState::noFill);
  EXPECT_FALSE(unit.Show("x", [](bool) { FAIL() << "no ad to close"; }));
  unit.SetNoFill(false);
  unit.Tick(0.1f);
  unit.Tick(1.0f);
  EXPECT_TRUE(unit.IsReady());
  EXPECT_EQ(changes, 1);
}

TEST(AdUnitTest, WithoutAScreenAFullScreenAdPlaysOutUnseen) {
  AdUnit unit = ReadyUnit(AdFormat::rewardedVideo, nullptr);
  std::optional<bool> earned;
  unit.Show("x", [&](bool e) { earned = e; });
  unit.Tick(4.0f);
  EXPECT_FALSE(earned.has_value());
  unit.Tick(1.0f);
  EXPECT_EQ(earned, true);
}

}  // namespace
}  // namespace platform::sdk
