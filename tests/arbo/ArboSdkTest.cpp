/*
 * Starts the bridge in its different ways and reads back what reached the rig's plug-in:
 * parameters, switches, signals and the start itself. The plug-in keeps the parameters in the
 * order they were sent, repeats included, so the tests can check order as well as number. A rig
 * has to exist before the bridge is built on the shared SDK, and stored switches are written
 * before the start that reads them.
 */
#include "arbo/ArboSdk.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "arbo/ArboLogCapture.h"
#include "arbo/ArboSdkCallbacks.h"
#include "arbo/ArboTestRig.h"

namespace arbo {
namespace {

using Params = std::vector<std::pair<std::string, std::string>>;
using testing::ArboTestRig;

// Drops the values but keeps order and repeats, for tests that care which parameters were sent and
// how often.
std::vector<std::string> Keys(const Params& params) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : params) keys.push_back(k);
  return keys;
}

TEST(ArboSdkTest, StartSendsParametersInOrderAndAppliesTheStoredSwitches) {
  struct Case {
    bool consent, debugStored, testStored;
    Params expected;
  };
  // The caller's own parameter goes between the fixed one and the consent. Stored debug mode adds
  // the sampling parameter at the end, while stored test mode adds none and is seen only in the
  // plug-in's switch.
  const Case cases[] = {
      {true,
       true,
       false,
       {{"enable_self_attribution_tracking", "true"},
        {"extra", "1"},
        {"tcf_mode", "1"},
        {"diagnostic_sampling_percentage", "100"}}},
      {false, false, true, {{"enable_self_attribution_tracking", "true"}, {"extra", "1"}, {"tcf_mode", "2"}}},
  };
  for (const Case& c : cases) {
    ArboTestRig rig;
    ArboPreferences(&rig.prefs).SetDebugModeEnabled(c.debugStored);
    ArboPreferences(&rig.prefs).SetTestAdsEnabled(c.testStored);
    ArboSdk sdk(platform::sdk::Sdk::Get());
    sdk.Initialize(ArboSdkInitializationMode::Standalone, c.consent, {{"extra", "1"}}, {});
    EXPECT_EQ(rig.Plugin().Parameters(), c.expected) << c.consent;
    EXPECT_EQ(rig.Plugin().VerboseLogging(), c.debugStored);
    EXPECT_EQ(rig.Plugin().TestMode(), c.testStored);
    EXPECT_TRUE(rig.Plugin().IsInitialized());
    ASSERT_TRUE(sdk.LogSdkDebugInfo());
    EXPECT_EQ(*sdk.LogSdkDebugInfo(), rig.Plugin().LastSignals()) << "the text last pushed";
  }
}

TEST(ArboSdkTest, ASecondStartSendsTheParametersAgainButStartsThePlugInOnce) {
  ArboTestRig rig;
  ArboSdk sdk(platform::sdk::Sdk::Get());
  int started = 0;
  // Adds 1 for a successful start and 0 for a failed one, so a second success would make it 2.
  auto s = ArboSdkCallbacks::OnSdkInitialized.Subscribe([&](bool ok) { started += ok; });
  sdk.Initialize(ArboSdkInitializationMode::Standalone, true, {}, {});
  // The start event is queued, and these frames deliver it before the second start is made.
  rig.Frames(2);
  sdk.Initialize(ArboSdkInitializationMode::Standalone, true, {}, {});
  rig.Frames(2);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(Keys(rig.Plugin().Parameters()),
            (std::vector<std::string>{"enable_self_attribution_tracking", "tcf_mode",
                                      "enable_self_attribution_tracking", "tcf_mode"}));
  EXPECT_TRUE(sdk.IsSdkInitialized());
}

TEST(ArboSdkTest, MediationNeitherStartsThePlugInNorMakesTheExecutor) {
  ArboTestRig rig;
  ArboPreferences(&rig.prefs).SetTestAdsEnabled(true);
  ArboSdk sdk(platform::sdk::Sdk::Get());
  sdk.Initialize(ArboSdkInitializationMode::WithMediation, false, {}, {});
  EXPECT_FALSE(rig.Plugin().IsInitialized());
  // This reads shared state, so an executor left over from an earlier test would make it fail.
  EXPECT_FALSE(ArboEventExecutor::HasInstance());
  // The settings still reach the plug-in in this mode: the stored test switch and the two
  // parameters below, but no start.
  EXPECT_TRUE(rig.Plugin().TestMode());
  EXPECT_EQ(Keys(rig.Plugin().Parameters()),
            (std::vector<std::string>{"enable_self_attribution_tracking", "tcf_mode"}));
}

TEST(ArboSdkTest, MissingPlugInLeavesTheBridgeInertAndIsLoggedOnce) {
  testing::ArboLoggerScope scope;
  // Installed before the rig and the bridge are made, so the message is caught whichever step
  // first notices that the plug-in is absent.
  auto log = testing::ArboLogCapture::Install();
  ArboTestRig rig(true, {.installed = false});
  ArboSdk sdk(platform::sdk::Sdk::Get());
  EXPECT_FALSE(sdk.LogSdkDebugInfo()) << "nothing before the start";
  sdk.Initialize(ArboSdkInitializationMode::Standalone, true, {}, {});
  sdk.LoadRewardedAd();
  rig.Frames(30);
  EXPECT_FALSE(sdk.IsRewardedAdReady());
  EXPECT_FALSE(sdk.IsInterstitialReady());
  EXPECT_FALSE(sdk.IsSdkInitialized());
  EXPECT_FALSE(sdk.LogSdkStateSnapshot());
  EXPECT_TRUE(sdk.LogSdkDebugInfo()) << "the signals are still built";
  // The start, the load, the frames and the queries above all meet the absent plug-in, yet the
  // message may appear once only.
  const auto lines = log->Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const auto& l) { return l.message.find("not installed") != std::string::npos; }),
            1);
}

TEST(ArboSdkTest, SwitchingDebugModeOnSendsTheSamplingParameterAtOnce) {
  ArboTestRig rig;
  ArboSdk sdk(platform::sdk::Sdk::Get());
  // Neither call follows an Initialize: switching off sends no parameter, and switching on sends
  // one without waiting for a start.
  sdk.SetDebugModeEnabled(false);
  EXPECT_TRUE(rig.Plugin().Parameters().empty());
  sdk.SetDebugModeEnabled(true);
  EXPECT_EQ(rig.Plugin().Parameters(), (Params{{"diagnostic_sampling_percentage", "100"}}));
  EXPECT_TRUE(rig.Plugin().VerboseLogging());
}

}  // namespace
}  // namespace arbo
