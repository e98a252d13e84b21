/*
 * Runs the ad plug-in, the bridge around it and the SDK's ad units together, and checks what comes
 * out at the far ends: unit states, analytics events and the signals pushed to the plug-in. Loads,
 * countdowns and retries need frames to pass, so the tests step the rig until a condition holds
 * instead of expecting a result at once. The last test sends events from real threads through the
 * same path while the main thread keeps playing.
 */
#include "arbo/ArboAdNetwork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "arbo/ArboContextSDK.h"
#include "arbo/ArboDictionaryConverter.h"
#include "arbo/ArboLogCapture.h"
#include "arbo/ArboSdkCallbacks.h"
#include "arbo/ArboTestRig.h"

namespace arbo {
namespace {

using engine::json::Value;
using platform::sdk::AdFormat;
using platform::sdk::Sdk;
using testing::ArboTestRig;

// Steps one frame at a time until done holds or limit frames have passed. The condition is asked
// before each frame, so one that already holds costs no frame, and again after the loop, so
// success on the very last frame still counts. It is therefore called often and must not change
// anything.
bool FramesUntil(ArboTestRig& rig, const std::function<bool()>& done, int limit = 1200) {
  for (int i = 0; i < limit && !done(); ++i) rig.Frames(1);
  return done();
}

TEST(ArboAdNetworkTest, ARewardedVideoGoesThroughLoadShowImpressionAndRewardIntoTheNextSignals) {
  ArboTestRig rig;
  rig.Network();
  auto& unit = Sdk::Get().ads.Unit(AdFormat::rewardedVideo);
  ASSERT_TRUE(FramesUntil(rig, [&] { return unit.IsReady(); })) << "the plug-in fills the SDK's unit";
  // The index counts the load to come: it starts at 1 and stands at 2 once the first ad has
  // loaded.
  EXPECT_EQ(rig.Signals().GetInt("rv_load_index", 0), 2);

  std::vector<std::string> seen;
  auto& m = Sdk::Get().analyticsManager;
  auto s1 = m.OnRewardedVideoShownEvent.Subscribe([&](auto&) { seen.push_back("shown"); });
  auto s2 = m.OnImpressionTrackedEvent.Subscribe([&](auto&) { seen.push_back("impression"); });
  // AdReward can be unset, and comparing it with true counts an unset flag as skipped.
  auto s3 = m.OnRewardedVideoClosedEvent.Subscribe(
      [&](auto& c) { seen.push_back(c.AdReward == true ? "rewarded" : "skipped"); });
  std::optional<bool> earned;
  ASSERT_TRUE(unit.Show("test", [&](bool e) { earned = e; }));
  // No presenter: the plug-in's test ad plays its countdown unseen and closes as if watched.
  ASSERT_TRUE(FramesUntil(rig, [&] { return earned.has_value(); }));
  EXPECT_EQ(earned, true);
  EXPECT_EQ(seen, (std::vector<std::string>{"impression", "shown", "rewarded"}))
      << "the impression comes at once on the plug-in's thread, the display a frame later";

  // The next ad is loaded without the test asking for it. That load moves the index from 2 to 3
  // and pushes the signals that contain the finished ad.
  ASSERT_TRUE(FramesUntil(rig, [&] { return rig.Signals().GetInt("rv_load_index", 0) == 3; }));
  const Value signals = rig.Signals();
  EXPECT_EQ(signals.GetInt("rv_count_since_install", 0), 1);
  // The fallback of -1 makes a missing field fail, which a fallback of 0 would hide.
  EXPECT_EQ(signals.GetInt("has_skip_prior_rv", -1), 0);
  EXPECT_DOUBLE_EQ(signals.Find("rev_gen")->GetNumber("rv", 0), 0.01);
  // The list can also hold the ad loaded since, which has not been shown, so the shown one is
  // searched for. The pointer leads into signals, which has to stay alive as long as it is used.
  const Value* shown = nullptr;
  for (const Value& ad : signals.Find("last_x_session_desc")->AsArray())
    if (ad.GetInt("is_shown", 0) == 1) shown = &ad;
  ASSERT_TRUE(shown);
  const Value& ad = *shown;
  EXPECT_EQ(ad.GetString("placement", ""), "rv");
  EXPECT_EQ(ad.GetString("ad_network", ""), "arbo");
  EXPECT_EQ(ad.GetInt("duration", -1), 5);
}

TEST(ArboAdNetworkTest, MediationLeavesTheTestAdsToTheSdkAndPassesThePlayersConsent) {
  for (const bool consent : {true, false}) {
    ArboTestRig rig(consent);
    rig.Network(false);
    auto& unit = Sdk::Get().ads.Unit(AdFormat::interstitial);
    ASSERT_TRUE(FramesUntil(rig, [&] { return unit.IsReady(); }));
    EXPECT_FALSE(unit.HasSource());
    EXPECT_FALSE(rig.Plugin().IsInitialized());
    // Consent is the last parameter sent: 1 when given, 2 when refused.
    EXPECT_EQ(rig.Plugin().Parameters().back(),
              (std::pair<std::string, std::string>{"tcf_mode", consent ? "1" : "2"}));
    EXPECT_EQ(rig.Signals().Find("fs_load_index") != nullptr, consent) << "collected only with consent";
  }
}

TEST(ArboAdNetworkTest, NoFillFailsTheLoadAndItIsAskedAgainLater) {
  ArboTestRig rig(true, {.loadSeconds = 0.1f, .fill = false});
  rig.Network();
  auto& unit = Sdk::Get().ads.Unit(AdFormat::rewardedVideo);
  ASSERT_TRUE(FramesUntil(rig, [&] { return unit.State() == platform::sdk::AdState::noFill; }));
  // Fill is turned on after the failure has been seen, so the ready state below can come only from
  // a further request.
  rig.Plugin().SetFill(true);
  ASSERT_TRUE(FramesUntil(rig, [&] { return unit.IsReady(); })) << "the retry finds fill";
}

TEST(ArboAdNetworkTest, ContextSignalsStartOnlyWithAnEnabledConfigurationAndAKey) {
  // Declared first and so destroyed last: the logger is reset after the three objects below have
  // gone.
  testing::ArboLoggerScope scope;
  auto log = testing::ArboLogCapture::Install();
  ArboContextSDK disabled;
  // Each refused start breaks one condition: this one has a key but is disabled, the next keeps
  // the default for enabled but has no key.
  disabled.Initialize({.enabled = false, .licenseKey = "k"});
  EXPECT_FALSE(disabled.IsInitialized());
  ArboContextSDK keyless;
  keyless.Initialize({.licenseKey = ""});
  EXPECT_FALSE(keyless.IsInitialized());
  ArboContextSDK running;
  running.Initialize({.licenseKey = "secret-key-123", .delay = 200});
  EXPECT_TRUE(running.IsInitialized());
  EXPECT_EQ(running.GetLatestSignals().Size(), 0u) << "no contextual SDK on this platform";
  EXPECT_TRUE(log->Has("configuration is disabled", ArboLogger::LogLevel::Warning));
  EXPECT_TRUE(log->Has("license key is empty", ArboLogger::LogLevel::Warning));
  EXPECT_TRUE(log->Has("200 ms", ArboLogger::LogLevel::Debug));
  // The key must stay out of the log, so each captured line is searched whatever its level.
  for (const auto& line : log->Lines()) EXPECT_EQ(line.message.find("secret-key-123"), std::string::npos);
}

TEST(ArboAdNetworkTest, ConvertValuesTypesEachTextByTheFirstRuleThatReadsIt) {
  // The order of the rules matters: 12 would also read as a decimal, so whole numbers have to be
  // tried before decimals. Text is what remains when no other rule fits, as with abc.
  const Value v =
      ArboDictionaryConverter::ConvertValues({{"a", "true"}, {"b", "12"}, {"c", "1.5"}, {"d", "abc"}});
  EXPECT_TRUE(v.Find("a")->IsBool());
  EXPECT_TRUE(v.Find("b")->IsInt());
  EXPECT_DOUBLE_EQ(v.Find("c")->AsDouble(), 1.5);
  EXPECT_EQ(v.Find("d")->AsString(), "abc");
}

// Events pour in from the plug-in's thread and others while the main thread plays on: loads, shows,
// frames, handler changes, logger changes and signal builds. Run under ThreadSanitizer in CI.
TEST(ArboAdNetworkTest, AFloodOfEventsFromOtherThreadsDuringPlayIsClean) {
  testing::ArboLoggerScope scope;
  ArboTestRig rig;
  rig.Network();
  // Impressions are raised on the thread that sends them, so three threads add to this counter and
  // it has to be atomic.
  std::atomic<int> impressions{0};
  auto counter =
      ArboSdkCallbacks::Interstitial.OnAdImpression.Subscribe([&](const ArboAdInfo&) { ++impressions; });
  std::atomic<bool> stop{false};
  constexpr int kThreads = 3, kEach = 400;
  // Keep to checks that do not return between here and the joins: leaving the test early would
  // destroy running std::thread objects, which ends the whole process.
  std::vector<std::thread> senders;
  for (int t = 0; t < kThreads; ++t)
    senders.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) {
        ArboSdkCallbacks::HandleEventBackgroundCallback(
            R"({"name":"OnInterstitialImpressionEvent","revenue":0.001})");
        ArboSdkCallbacks::HandleEventBackgroundCallback(R"({"name":"OnRewardedAdClickedEvent"})");
        // Rounds 0, 50 and so on up to 350 send broken text, 8 per thread; the others send a name
        // that is not known.
        ArboSdkCallbacks::HandleEventBackgroundCallback(i % 50 ? R"({"name":"Nope"})" : "{broken");
      }
    });
  auto& rewarded = Sdk::Get().ads.Unit(AdFormat::rewardedVideo);
  int shows = 0;
  for (int frame = 0; frame < 600; ++frame) {
    rig.Frames(1, 0.05f);
    if (rewarded.IsReady() && rewarded.Show("flood", {})) ++shows;
    auto extra = ArboSdkCallbacks::Rewarded.OnAdClicked.Subscribe([](const ArboAdInfo&) {});
    ArboLogger::SetCurrentLogLevel(frame % 2 ? ArboLogger::LogLevel::Warning : ArboLogger::LogLevel::Error);
    rig.network->Sdk().Signals().SendSignals();
  }
  for (auto& t : senders) t.join();
  rig.Frames(2);
  // 3 threads times 400 rounds make 1,200, and none may be lost. The main thread shows rewarded
  // ads, so its own play adds nothing to this interstitial count.
  EXPECT_EQ(impressions.load(), kThreads * kEach);
  EXPECT_GE(shows, 2);
}

}  // namespace
}  // namespace arbo
