/*
 * Feeds JSON event text into the callback hub and checks which handlers run, with what values and
 * when. Start, load, display, click and hide events are queued on arrival and reach their handlers
 * in RunQueued, which returns how many events it ran; impressions run inside the call that
 * delivers them. The hub and the queue are shared between tests, so the fixture drains the queue
 * before and after each one. Events that are dropped show up in the captured log.
 */
#include "arbo/ArboSdkCallbacks.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "arbo/ArboLogCapture.h"
#include "arbo/ArboSdkUtils.h"

namespace arbo {
namespace {

using LogLevel = ArboLogger::LogLevel;
using testing::ArboLogCapture;

class ArboSdkCallbacksTest : public ::testing::Test {
 protected:
  void SetUp() override { ArboEventExecutor::RunQueued(); }  // nothing left from other tests
  // The locals of the test body are gone by now, so a test has to run the events meant for its own
  // handlers itself.
  void TearDown() override { ArboEventExecutor::RunQueued(); }
  testing::ArboLoggerScope scope;
  // Installed while the fixture is being built, before SetUp, so what the first drain logs lands
  // here too.
  std::shared_ptr<ArboLogCapture> log = ArboLogCapture::Install();
};

TEST_F(ArboSdkCallbacksTest, ReadersTakeDefaultsAndReadNumbersTheSameEverywhere) {
  const auto event = engine::json::Parse(
      R"({"a": "42", "b": 42, "c": "0.5", "d": 1, "e": "TRUE", "f": true, "g": null, "h": 42.5, "i": "x"})");
  using U = ArboSdkUtils;
  EXPECT_EQ(U::GetIntFromDictionary(event, "a", -1), 42);
  EXPECT_EQ(U::GetIntFromDictionary(event, "b", -1), 42);
  // Neither 42.5 nor x is a whole number, so the fallback comes back; the decimal is not cut down
  // to 42.
  EXPECT_EQ(U::GetIntFromDictionary(event, "h", -1), -1);
  EXPECT_EQ(U::GetIntFromDictionary(event, "i", -1), -1);
  EXPECT_DOUBLE_EQ(U::GetDoubleFromDictionary(event, "c", 0), 0.5);
  EXPECT_FALSE(U::GetBoolFromDictionary(event, "d", false));  // 1 is no boolean
  // Text counts as well as a real boolean, and capitals do not matter here.
  EXPECT_TRUE(U::GetBoolFromDictionary(event, "e", false));
  EXPECT_TRUE(U::GetBoolFromDictionary(event, "f", false));
  // A null value is treated like a missing one and gives the fallback, while the number in b is
  // handed out as its text.
  EXPECT_EQ(U::GetStringFromDictionary(event, "g", "none"), "none");
  EXPECT_EQ(U::GetStringFromDictionary(event, "b", ""), "42");
  // A value that is not an object gives the fallback too, so callers need not check the root
  // first.
  EXPECT_EQ(U::GetStringFromDictionary(engine::json::Value(), "a", "x"), "x");
}

TEST_F(ArboSdkCallbacksTest, BareEventsRaiseTheirDefaults) {
  // An optional tells an event that was never raised from one raised with false.
  std::optional<bool> started;
  auto s1 = ArboSdkCallbacks::OnSdkInitialized.Subscribe([&](bool ok) { started = ok; });
  std::optional<std::pair<bool, ArboAdInfo>> hidden;
  auto s2 = ArboSdkCallbacks::Rewarded.OnAdHidden.Subscribe(
      [&](bool reward, const ArboAdInfo& info) { hidden.emplace(reward, info); });
  std::optional<ArboErrorInfo> failed;
  auto s3 =
      ArboSdkCallbacks::Interstitial.OnAdLoadFailed.Subscribe([&](const ArboErrorInfo& e) { failed = e; });

  ArboSdkCallbacks::HandleEventBackgroundCallback(R"({"name":"OnSdkInitializedEvent"})");
  ArboSdkCallbacks::HandleEventBackgroundCallback(R"({"name":"OnRewardedAdHiddenEvent"})");
  ArboSdkCallbacks::HandleEventBackgroundCallback(R"({"name":"OnInterstitialLoadFailedEvent"})");
  EXPECT_FALSE(started) << "main-thread events wait for the executor";
  EXPECT_EQ(ArboEventExecutor::RunQueued(), 3u);

  // The two missing flags default in opposite directions: a start without its flag counts as
  // failed, a rewarded close without its flag counts as rewarded.
  EXPECT_EQ(started, false);
  ASSERT_TRUE(hidden);
  EXPECT_TRUE(hidden->first);
  // The ad info is read from the same JSON object as the event, so its name is the event's own.
  // The absent fields show as empty text and 0.
  EXPECT_EQ(hidden->second.ToString(),
            "[ArboAdInfo: name=OnRewardedAdHiddenEvent, id=, adFormat=, revenue=0, creativeId=]");
  ASSERT_TRUE(failed);
  // -1 stands for a failure that came without a code.
  EXPECT_EQ(failed->Code, -1);
}

TEST_F(ArboSdkCallbacksTest, StartFlagAndErrorCodeReadByKind) {
  struct Case {
    const char* json;
    bool started;
  };
  // The number 1 is not taken as a boolean, so that start counts as failed, while true counts both
  // as a boolean and as text.
  for (const Case& c :
       {Case{R"({"name":"OnSdkInitializedEvent","isSuccessfullyInitialized":1})", false},
        Case{R"({"name":"OnSdkInitializedEvent","isSuccessfullyInitialized":true})", true},
        Case{R"({"name":"OnSdkInitializedEvent","isSuccessfullyInitialized":"true"})", true}}) {
    std::optional<bool> started;
    auto s = ArboSdkCallbacks::OnSdkInitialized.Subscribe([&](bool ok) { started = ok; });
    ArboSdkCallbacks::HandleEventBackgroundCallback(c.json);
    ArboEventExecutor::RunQueued();
    EXPECT_EQ(started, c.started) << c.json;
  }
  std::vector<int> codes;
  auto s = ArboSdkCallbacks::Interstitial.OnAdLoadFailed.Subscribe(
      [&](const ArboErrorInfo& e) { codes.push_back(e.Code); });
  ArboSdkCallbacks::HandleEventBackgroundCallback(
      R"({"name":"OnInterstitialLoadFailedEvent","errorCode":"42"})");
  ArboSdkCallbacks::HandleEventBackgroundCallback(
      R"({"name":"OnInterstitialLoadFailedEvent","errorCode":42})");
  // Both failures wait in the queue, and one drain delivers the code sent as text and the one sent
  // as a number.
  ArboEventExecutor::RunQueued();
  EXPECT_EQ(codes, (std::vector<int>{42, 42}));
}

TEST_F(ArboSdkCallbacksTest, ImpressionsRunAtOnceOnTheCallingThread) {
  double revenue = -1;
  auto s =
      ArboSdkCallbacks::Rewarded.OnAdImpression.Subscribe([&](const ArboAdInfo& a) { revenue = a.Revenue; });
  ArboSdkCallbacks::HandleEventBackgroundCallback(
      R"({"name":"OnRewardedAdImpressionEvent","revenue":"0.5"})");
  EXPECT_DOUBLE_EQ(revenue, 0.5);
  // An empty queue shows that the impression was not queued as well, which would count its revenue
  // twice.
  EXPECT_EQ(ArboEventExecutor::RunQueued(), 0u);
}

TEST_F(ArboSdkCallbacksTest, MalformedAndUnknownEventsAreLoggedAndDropped) {
  int raised = 0;
  auto s = ArboSdkCallbacks::Interstitial.OnAdLoaded.Subscribe([&](const ArboAdInfo&) { ++raised; });
  // The inputs are, in turn, JSON that is no object, text that does not parse, an object without a
  // name, an empty name, and a known name in the wrong case. The last one shows that names are
  // matched exactly. None of them may throw out of the call.
  ArboSdkCallbacks::HandleEventBackgroundCallback("null");
  ArboSdkCallbacks::HandleEventBackgroundCallback("{not json");
  ArboSdkCallbacks::HandleEventBackgroundCallback(R"({"id":"x"})");
  ArboSdkCallbacks::HandleEventBackgroundCallback(R"({"name":""})");
  ArboSdkCallbacks::HandleEventBackgroundCallback(R"({"name":"oninterstitialloadedevent"})");
  EXPECT_EQ(ArboEventExecutor::RunQueued(), 0u);
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(log->Has("Failed to forward event due to invalid event data", LogLevel::Error));
  EXPECT_TRUE(log->Has("Publisher callback execution failed: ", LogLevel::Error));
  EXPECT_TRUE(log->Has("Event name is missing in the forwarded event data", LogLevel::Error));
  EXPECT_TRUE(log->Has("Unknown ARBO Ads event fired: oninterstitialloadedevent", LogLevel::Warning));
}

TEST_F(ArboSdkCallbacksTest, SixSubscribersAreWarnedAboutAndAllServed) {
  int served = 0;
  std::vector<platform::sdk::SharedSubscription> subs;
  // The labels run from Handler0 to Handler5, so the sixth subscriber is the first one past the
  // limit of five and the one the warning names. The limit only warns: the sixth is served like
  // the rest.
  for (int i = 0; i < 6; ++i)
    subs.push_back(ArboSdkCallbacks::Interstitial.OnAdClicked.Subscribe([&](const ArboAdInfo&) { ++served; },
                                                                        "Handler" + std::to_string(i)));
  ArboSdkCallbacks::HandleEventBackgroundCallback(R"({"name":"OnInterstitialClickedEvent"})");
  ArboEventExecutor::RunQueued();
  EXPECT_EQ(served, 6);
  EXPECT_TRUE(log->Has("Event Handler5 has too many subscribers (>5)", LogLevel::Warning));
}

TEST_F(ArboSdkCallbacksTest, NoSubscriberQueuesNothingAndAThrowingOneStopsNoOtherEvent) {
  ArboSdkCallbacks::HandleEventBackgroundCallback(R"({"name":"OnInterstitialDisplayedEvent"})");
  EXPECT_EQ(ArboEventExecutor::RunQueued(), 0u);

  auto bad = ArboSdkCallbacks::Interstitial.OnAdDisplayed.Subscribe(
      [](const ArboAdInfo&) { throw std::runtime_error("boom"); });
  int hidden = 0;
  auto good = ArboSdkCallbacks::Interstitial.OnAdHidden.Subscribe([&](const ArboAdInfo&) { ++hidden; });
  // The throwing event goes in first, so the hidden event is reached only if the exception is
  // stopped at its own event. The failed one still counts as run, which makes the total 2.
  ArboSdkCallbacks::HandleEventBackgroundCallback(R"({"name":"OnInterstitialDisplayedEvent"})");
  ArboSdkCallbacks::HandleEventBackgroundCallback(R"({"name":"OnInterstitialHiddenEvent"})");
  EXPECT_EQ(ArboEventExecutor::RunQueued(), 2u);
  EXPECT_EQ(hidden, 1);
}

TEST_F(ArboSdkCallbacksTest, ReceiversAreThoseSubscribedWhenTheEventArrived) {
  int early = 0, late = 0;
  auto first = ArboSdkCallbacks::Rewarded.OnAdLoaded.Subscribe([&](const ArboAdInfo&) { ++early; });
  ArboSdkCallbacks::HandleEventBackgroundCallback(R"({"name":"OnRewardedAdLoadedEvent"})");
  // Joins after the event has arrived but before it is run. If the receivers were looked up at run
  // time, late would be 1.
  auto second = ArboSdkCallbacks::Rewarded.OnAdLoaded.Subscribe([&](const ArboAdInfo&) { ++late; });
  ArboEventExecutor::RunQueued();
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 0);
}

TEST_F(ArboSdkCallbacksTest, LoggerThresholdAndSink) {
  // At Warning, e and w pass and d is dropped; at None even an error is dropped. That leaves 2 of
  // the 4 messages.
  ArboLogger::SetCurrentLogLevel(LogLevel::Warning);
  ArboLogger::LogError("e");
  ArboLogger::LogWarning("w");
  ArboLogger::LogDebug("d");
  ArboLogger::SetCurrentLogLevel(LogLevel::None);
  ArboLogger::LogError("silenced");
  ASSERT_EQ(log->Lines().size(), 2u);
  EXPECT_EQ(log->LastTag(), "[ArboSdk]");
  EXPECT_FALSE(log->Has("d", LogLevel::Debug));
  EXPECT_FALSE(log->Has("silenced", LogLevel::Error));
}

}  // namespace
}  // namespace arbo
