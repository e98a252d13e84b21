/*
 * Drives ad units by hand: time passes only through Tick, so loading, countdowns and retries
 * happen exactly when a test says so. The usual path is Load, a tick until the unit is ready,
 * Show, more ticks or Close, and then the callback, after which the unit loads again. The earlier
 * tests use built-in test ads and look at the presenter and the callback. The later ones add
 * analytics and then a fake source, whose answers the test sends through the listener that the
 * unit registered.
 */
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

// One second is enough for a test ad to load. The unit is handed on with the presenter pointer
// still in use, so callers declare the presenter before the unit and it is destroyed after it.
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
    // Ten seconds outlast the countdowns. Close and Hide are then both tried on every format, and
    // together they must hide the ad just once.
    for (int t = 0; t < 10; ++t) unit.Tick(1.0f);
    unit.Close();
    unit.Hide();
    // An optional tells a callback that never ran from one that reported false.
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

  // Closing has already started the next load, so a tick is enough and no Load call is needed.
  unit.Tick(1.0f);  // reloads
  ASSERT_TRUE(unit.IsReady());
  unit.Show("chest", [&](bool e) { earned = e; });
  // The countdown is five seconds, so this single tick ends it; the two seconds above left three
  // to go.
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
  // The countdown starts at 3: 1.5 seconds leave 1.5, where Close does nothing, and another 1.5
  // bring it to 0. These values are exact in binary, so they can be compared without a tolerance.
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
  // No second Load: ticking alone takes the unit out of noFill once there is fill again.
  unit.Tick(0.1f);
  unit.Tick(1.0f);
  EXPECT_TRUE(unit.IsReady());
  // Going from loading to noFill is not a change of availability; only becoming ready counts.
  EXPECT_EQ(changes, 1);
}

TEST(AdUnitTest, WithoutAScreenAFullScreenAdPlaysOutUnseen) {
  AdUnit unit = ReadyUnit(AdFormat::rewardedVideo, nullptr);
  std::optional<bool> earned;
  // Without a presenter nobody can close the ad, so the end of the countdown has to finish it:
  // nothing after 4 seconds, the reward at 5.
  unit.Show("x", [&](bool e) { earned = e; });
  unit.Tick(4.0f);
  EXPECT_FALSE(earned.has_value());
  unit.Tick(1.0f);
  EXPECT_EQ(earned, true);
}

}  // namespace
}  // namespace platform::sdk

namespace platform::sdk {
namespace {

// The analytics moments of one unit, in order.
struct AnalyticsLog {
  explicit AnalyticsLog(AnalyticsManager& m) {
    // Builds one handler per step name. The inner lambda takes any event type and copies the name,
    // but it points at this object, which must therefore stay where it is while subscribed.
    auto note = [this](std::string what) { return [this, what](const auto&) { steps.push_back(what); }; };
    subs.push_back(m.OnRewardedVideoLoadRequestEvent.Subscribe(note("request")));
    subs.push_back(m.OnRewardedVideoLoadedEvent.Subscribe(note("loaded")));
    subs.push_back(m.OnRewardedVideoShownEvent.Subscribe(note("shown")));
    subs.push_back(m.OnRewardedVideoShowFailedEvent.Subscribe(note("failed")));
    subs.push_back(m.OnImpressionTrackedEvent.Subscribe(note("impression")));
    subs.push_back(m.OnRewardedVideoClosedEvent.Subscribe([this](const AdClosedEventAnalyticsInfo& c) {
      steps.push_back(c.AdReward == true ? "rewarded" : "skipped");
      closed = c;
    }));
  }
  std::vector<std::string> steps;
  AdClosedEventAnalyticsInfo closed;
  // Declared last and so destroyed first, before the steps that the handlers write to.
  std::vector<SharedSubscription> subs;
};

// Only counts what the unit asks for and never answers by itself. The listener is null until the
// unit registers one through UseSource.
struct FakeSource : AdSource {
  AdSourceListener* listener = nullptr;
  int loads = 0, shows = 0;
  void SetListener(AdFormat, AdSourceListener* l) override { listener = l; }
  void Load(AdFormat) override { ++loads; }
  bool IsReady(AdFormat) override { return true; }
  void Show(AdFormat) override { ++shows; }
};

TEST(AdUnitTest, ATestAdReportsEachStepWithOneImpressionIdAndItsTimeOnScreen) {
  AnalyticsManager analytics;
  AnalyticsLog log(analytics);
  AdUnit unit(AdFormat::rewardedVideo, AdFormatSettings::For(AdFormat::rewardedVideo));
  unit.SetAnalytics(&analytics, "run7");
  // Leaves a "failed" step, which is why that comes before the first request below.
  EXPECT_FALSE(unit.Show("p", {})) << "nothing ready";
  unit.Load();
  unit.Tick(1.0f);
  ASSERT_TRUE(unit.Show("p", {}));
  unit.Tick(2.0f);
  unit.Close();  // skipped during the countdown
  EXPECT_EQ(log.steps, (std::vector<std::string>{"failed", "request", "loaded", "shown", "impression",
                                                 "skipped", "request"}))
      << "a closed ad loads the next";
  EXPECT_EQ(log.closed.ImpressionId, "run7-rv-1");
  // In milliseconds: the two seconds ticked between Show and Close.
  EXPECT_EQ(log.closed.AdDuration, 2000);
}

TEST(AdUnitTest, WithASourceTheUnitAsksItAndFollowsItsAnswers) {
  AnalyticsManager analytics;
  AnalyticsLog log(analytics);
  FakeSource source;
  AdUnit unit(AdFormat::rewardedVideo, AdFormatSettings::For(AdFormat::rewardedVideo));
  unit.SetAnalytics(&analytics, "run1");
  unit.UseSource(&source);
  unit.Load();
  EXPECT_EQ(source.loads, 1);
  source.listener->OnSourceLoadFailed(204, "No fill");
  // Ticks exactly the retry delay, after which the unit must ask the source again by itself.
  unit.Tick(AdFormatSettings::For(AdFormat::rewardedVideo).retrySeconds);
  EXPECT_EQ(source.loads, 2) << "asked again after no fill";
  source.listener->OnSourceLoaded({"net", "crea", 0.5});
  ASSERT_TRUE(unit.IsReady());
  std::optional<bool> earned;
  ASSERT_TRUE(unit.Show("p", [&](bool e) { earned = e; }));
  EXPECT_EQ(source.shows, 1);
  // Has no effect while a source shows the ad: the callback waits for OnSourceHidden, whose
  // argument decides the reward.
  unit.Close();  // the source's own screen closes its ads
  EXPECT_FALSE(earned);
  source.listener->OnSourceDisplayed();
  source.listener->OnSourceImpression({"net", "crea", 0.01});
  source.listener->OnSourceHidden(true);
  EXPECT_EQ(earned, true);
  // The first two requests are the Load call and the retry, and the last is the reload after
  // hiding. The log does not subscribe to load failures, so the no-fill answer leaves no step.
  EXPECT_EQ(log.steps, (std::vector<std::string>{"request", "request", "loaded", "shown", "impression",
                                                 "rewarded", "request"}));
  EXPECT_EQ(log.closed.AdNetworkName, "net");
}

}  // namespace
}  // namespace platform::sdk
