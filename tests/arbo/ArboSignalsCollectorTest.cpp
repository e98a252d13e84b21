/*
 * Raises the SDK's analytics events by hand and checks the signals text the collector makes of
 * them. An event updates the collector's session state and its stored history, and a push hands
 * the signals as JSON to a callback that appends them to a list. The start, a load request and a
 * finished load push; shows, clicks and closes do not, so a test has to cause another load to see
 * their effect. History is kept in the rig's preferences and outlives the collector.
 */
#include "arbo/ArboSignalsCollector.h"

#include <gtest/gtest.h>

#include "arbo/ArboTestRig.h"

namespace arbo {
namespace {

using engine::json::Value;
using namespace platform::sdk;

// The collector on the SDK's analytics events, raised here as the SDK's ad layer raises them.
class ArboSignalsCollectorTest : public ::testing::Test {
 protected:
  // With consent, Initialize pushes a first text at once, so Last can be used straight afterwards.
  void Start(bool consent) {
    collector =
        std::make_unique<ArboSignalsCollector>(Sdk::Get(), ArboSignalsHelper(&rig.prefs),
                                               [this](const std::string& json) { pushed.push_back(json); });
    collector->Initialize(consent, {});
  }
  // Plays a new launch on the same stored preferences. The old collector goes before the rig
  // restarts, so it cannot react to the restart, and the old texts are cleared so that Last cannot
  // return one from the launch before.
  void Restart() {
    collector.reset();
    rig.Restart();
    pushed.clear();
    Start(true);
  }
  // Needs at least one push, since back() on an empty vector is undefined. Each call parses anew
  // and returns a value, so keep a named copy when holding a pointer or reference into it.
  Value Last() const { return engine::json::Parse(pushed.back()); }
  AnalyticsManager& events() { return Sdk::Get().analyticsManager; }
  // Raises a request and its load under the same id, which with consent makes two pushes.
  void LoadRv(const std::string& id, double cpm = 0.02) {
    events().OnRewardedVideoLoadRequestEvent.Raise(AdAnalyticsInfo{id});
    events().OnRewardedVideoLoadedEvent.Raise(AdLoadedEventAnalyticsInfo{id, "net", "crea", {}, cpm});
  }
  // Raises the show and the close without an impression or a push. An empty reward stands for a
  // close that came without the flag.
  void CloseRv(const std::string& id, std::optional<bool> reward, int ms = 5000) {
    events().OnRewardedVideoShownEvent.Raise(AdAnalyticsInfo{id});
    events().OnRewardedVideoClosedEvent.Raise(AdClosedEventAnalyticsInfo{id, "net", "crea", ms, reward});
  }

  // Declared before the collector and so destroyed after it, because the collector's helper is
  // given a pointer to these preferences.
  testing::ArboTestRig rig;
  std::unique_ptr<ArboSignalsCollector> collector;
  std::vector<std::string> pushed;
};

TEST_F(ArboSignalsCollectorTest, WithoutConsentOnlyTheVersionIsSentOnceAndNothingIsKept) {
  // The rig may already have stored values of its own, so the count is compared with this one and
  // not with 0.
  const auto before = rig.prefs.values.size();
  Start(false);
  LoadRv("a");
  CloseRv("a", true);
  events().OnGameFinishedEvent.Raise(GameFinishedParameters{true, 1000});
  ASSERT_EQ(pushed.size(), 1u);
  // Compared as whole text, so one further key would fail the test.
  EXPECT_EQ(pushed[0], R"({"engine_version":"3.2.0"})");
  EXPECT_EQ(rig.prefs.values.size(), before);
}

TEST_F(ArboSignalsCollectorTest, FirstLaunchLeavesOutWhatIsNotKnownAndKeepsTheOrder) {
  Start(true);
  const Value s = Last();
  std::vector<std::string> keys;
  for (const auto& [k, v] : s.AsObject()) keys.push_back(k);
  // Keys that appear later, such as zum_rv_impression_id after a load or prev_session_start_date
  // after a restart, must be absent here and not merely empty. Comparing the lists checks the
  // order as well.
  const std::vector<std::string> expected = {"engine_version",
                                             "opellix_version",
                                             "plugin_version",
                                             "session_id",
                                             "install_date",
                                             "session_start_date",
                                             "app_open_count_since_install",
                                             "session_count_since_install",
                                             "zum_user_id",
                                             "mmp_id",
                                             "game_count_since_install",
                                             "game_count",
                                             "perf_metrics",
                                             "game_count_success",
                                             "play_time",
                                             "total_time",
                                             "attribution",
                                             "fs_load_index",
                                             "rv_load_index",
                                             "fs_count_since_install",
                                             "rv_count_since_install",
                                             "fs_click_count_since_install",
                                             "rv_click_count_since_install",
                                             "rev_gen",
                                             "rev_gen_since_install",
                                             "count_req",
                                             "has_last_click",
                                             "last_x_session_desc",
                                             "prev_x_session_desc",
                                             "first_x_session_desc",
                                             "has_skip_prior_rv",
                                             "contextsdk_signals"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(s.GetString("engine_version", ""), "1.0.0");
  EXPECT_EQ(s.GetString("opellix_version", ""), "3.2.0");
  EXPECT_EQ(s.GetInt("rv_load_index", 0), 1);
  EXPECT_EQ(s.Find("prev_x_session_desc")->Size(), 0u);
  EXPECT_EQ(s.Find("contextsdk_signals")->Size(), 0u);
}

TEST_F(ArboSignalsCollectorTest, LoadsSendAtOnceAndOtherMomentsWaitForTheNextSend) {
  Start(true);
  events().OnRewardedVideoLoadRequestEvent.Raise(AdAnalyticsInfo{"rv-1"});
  // The first push came from the start, the second from this request.
  ASSERT_EQ(pushed.size(), 2u);
  EXPECT_EQ(Last().GetInt("count_req", 0), 1);
  EXPECT_EQ(Last().GetString("zum_rv_impression_id", ""), "rv-1");
  EXPECT_EQ(Last().GetString("zum_impression_id", ""), "rv-1");
  EXPECT_EQ(Last().Find("zum_fs_impression_id"), nullptr);

  events().OnRewardedVideoLoadedEvent.Raise(AdLoadedEventAnalyticsInfo{"rv-1", "net", "crea", {}, 0.02});
  ASSERT_EQ(pushed.size(), 3u);
  EXPECT_EQ(Last().GetInt("rv_load_index", 0), 2);
  // The date is not known beforehand, so it is taken from the result itself; the rest is compared
  // as exact text, including the order of the keys.
  EXPECT_EQ(engine::json::Dump(*Last().Find("last_x_session_desc")),
            R"([{"placement":"rv","crea_id":"crea","ad_network":"net","cpm":0.02,"date":")" +
                Last().Find("last_x_session_desc")->AsArray()[0].GetString("date", "") +
                R"(","is_shown":0}])");

  events().OnRewardedVideoShownEvent.Raise(AdAnalyticsInfo{"rv-1"});
  // The revenue of 0.03 differs from the loaded price of 0.02 on purpose of telling them apart
  // below: the ad keeps 0.02 as its cpm, and the revenue total takes 0.03.
  events().OnImpressionTrackedEvent.Raise(ImpressionAnalyticsInfo{0.03, ImpressionFormat::RewardedVideo});
  events().OnRewardedVideoClickedEvent.Raise(AdClickEventAnalyticsInfo{"rv-1"});
  events().OnRewardedVideoClosedEvent.Raise(AdClosedEventAnalyticsInfo{"rv-1", "net", "crea", 1999, true});
  EXPECT_EQ(pushed.size(), 3u) << "no send before the next load";
  // This request sends what has gathered since the last load. rv-2 has not loaded yet, so the
  // first entry of the list is still rv-1.
  events().OnRewardedVideoLoadRequestEvent.Raise(AdAnalyticsInfo{"rv-2"});
  const Value s = Last();
  const Value& ad = s.Find("last_x_session_desc")->AsArray()[0];
  EXPECT_EQ(ad.GetInt("is_shown", 0), 1);
  EXPECT_EQ(ad.GetInt("duration", -1), 1) << "1,999 ms is one whole second";
  EXPECT_DOUBLE_EQ(ad.GetNumber("cpm", 0), 0.02) << "the loaded price stays";
  EXPECT_EQ(ad.GetInt("is_clicked", -1), 1);
  EXPECT_EQ(ad.GetInt("is_skipped", -1), 0);
  EXPECT_DOUBLE_EQ(s.Find("rev_gen")->GetNumber("rv", 0), 0.03);
  EXPECT_EQ(s.GetInt("rv_click_count_since_install", 0), 1);
  EXPECT_EQ(s.Find("has_last_click")->GetInt("rv", 0), 1);
}

TEST_F(ArboSignalsCollectorTest, OnlyARewardedCloseDecidesWhetherTheRewardWasSkipped) {
  Start(true);
  LoadRv("rv-1");
  CloseRv("rv-1", std::nullopt);
  LoadRv("rv-2");
  EXPECT_EQ(Last().GetInt("has_skip_prior_rv", -1), 1) << "no reward flag: skipped";
  CloseRv("rv-2", true);
  // This close carries no reward flag, so if interstitials were counted here the value would go
  // back to 1.
  events().OnInterstitialDismissedEvent.Raise(AdClosedEventAnalyticsInfo{"fs-1", "net", "crea", 3000, {}});
  LoadRv("rv-3");
  EXPECT_EQ(Last().GetInt("has_skip_prior_rv", -1), 0) << "an interstitial's close leaves it be";
}

TEST_F(ArboSignalsCollectorTest, HistoryStaysInItsBoundsAndOutlivesARestart) {
  Start(true);
  // 21 loads meet a limit of 20. The session list drops rv-1 to make room, while the list of first
  // ads keeps rv-1 to rv-20 and turns rv-21 away.
  for (int i = 1; i <= 21; ++i) LoadRv("rv-" + std::to_string(i));
  // The close pushes nothing, so the text read below still dates from the last load. Its effect is
  // seen in the flush and after the restart.
  CloseRv("rv-21", true);
  const Value s = Last();
  const auto& session = s.Find("last_x_session_desc")->AsArray();
  EXPECT_EQ(session.size(), 20u) << "the oldest went";
  EXPECT_EQ(s.Find("first_x_session_desc")->Size(), 20u);
  EXPECT_GE(rig.prefs.flushes, 1) << "a closed ad is made durable";

  Restart();
  const Value after = Last();
  EXPECT_EQ(after.Find("prev_x_session_desc")->Size(), 20u);
  EXPECT_EQ(after.Find("last_x_session_desc")->Size(), 0u);
  // The newest ad stands last, so this is rv-21. Its shown mark was set after the last push, which
  // proves that the close itself updated the stored list.
  EXPECT_EQ(after.Find("prev_x_session_desc")->AsArray().back().GetInt("is_shown", 0), 1);
  EXPECT_DOUBLE_EQ(after.Find("rev_gen_since_install")->GetNumber("rv", 0), 0) << "no impression was seen";
  EXPECT_TRUE(after.Find("prev_session_start_date"));
  // The first ads since install keep the first twenty distinct ones: a new ad is not added.
  LoadRv("rv-new");
  const Value later = Last();
  const auto& first = later.Find("first_x_session_desc")->AsArray();
  ASSERT_EQ(first.size(), 20u);
  // A size of 20 would also fit a list that had dropped its oldest ad for the new one; rv-1 at the
  // front rules that out.
  EXPECT_EQ(collector->Ads()->FirstAds().front().Id, "rv-1");
}

TEST_F(ArboSignalsCollectorTest, CorruptStoredHistoryReadsAsEmptyAndIsOverwritten) {
  // The damage comes in three forms: JSON cut short, a list whose entries are not objects, and
  // text that is not JSON. It is stored before the start so that the collector meets it when it
  // reads its history.
  rig.prefs.SetString(ArboAdsSignalsCollector::PREV_SESSION_ADS_KEY, "[{\"Id\": 1,");
  rig.prefs.SetString(ArboAdsSignalsCollector::FIRST_SESSION_ADS_KEY, "[3, 4]");
  rig.prefs.SetString(ArboAdsSignalsCollector::TOTAL_ADS_REVENUE_KEY, "not json");
  Start(true);
  EXPECT_EQ(Last().Find("prev_x_session_desc")->Size(), 0u);
  EXPECT_EQ(Last().Find("first_x_session_desc")->Size(), 0u);
  LoadRv("a");
  // This is the stored form, whose entries carry an Id that the pushed lists leave out. A single
  // entry means the damaged content was replaced and not added to.
  const auto stored = engine::json::Parse(rig.prefs.GetText(ArboAdsSignalsCollector::FIRST_SESSION_ADS_KEY));
  ASSERT_EQ(stored.Size(), 1u);
  EXPECT_EQ(stored.AsArray()[0].GetString("Id", ""), "a");
}

TEST_F(ArboSignalsCollectorTest, AnIncidentNamesThePromotedAppUnlessItIsUnknown) {
  Start(true);
  // The mixed capitals show that the check for an unknown app ignores case.
  events().OnAdIncident.Raise(AdIncidentAnalyticsInfo{"USER_DEFINED_APP", "uNkNoWn", "c", "Rewarded"});
  LoadRv("a");
  CloseRv("a", true);
  // The kind is found inside a comma-separated list, here in second place. The incident is raised
  // after a has closed and before b loads, and the app ends up on b.
  events().OnAdIncident.Raise(
      AdIncidentAnalyticsInfo{"SPAM,USER_DEFINED_APP", "app.example", "c", "Rewarded"});
  LoadRv("b");
  CloseRv("b", true);
  const auto ads = collector->Ads()->SessionAds();
  ASSERT_EQ(ads.size(), 2u);
  EXPECT_FALSE(ads[0].PromotedAppId);
  EXPECT_EQ(ads[1].PromotedAppId, "app.example");
}

TEST_F(ArboSignalsCollectorTest, GamesCountPlayTimeInWholeSecondsAndOnlyWinsAsSuccess) {
  Start(true);
  // The number of games comes from the SDK's facts, while play time and wins come from the finish
  // events. One recorded game and two finished ones therefore give a game_count of 1.
  Sdk::Get().facts.RecordGame();
  events().OnGameFinishedEvent.Raise(GameFinishedParameters{true, 59'999});
  events().OnGameFinishedEvent.Raise(GameFinishedParameters{false, 1'500});
  events().OnTrackPerformanceMetricsEvent.Raise(PerformanceMetricsAnalyticsInfo{3, 1});
  LoadRv("a");
  const Value s = Last();
  // Each game is cut to whole seconds before it is added: 59,999 ms gives 59 and 1,500 ms gives 1,
  // together 60. Adding the milliseconds first would give 61.
  EXPECT_EQ(s.GetInt("play_time", 0), 60);
  EXPECT_EQ(s.GetInt("game_count_success", 0), 1);
  EXPECT_EQ(s.GetInt("game_count", 0), 1);
  EXPECT_EQ(s.Find("perf_metrics")->GetInt("bad_frames", 0), 3);
}

TEST_F(ArboSignalsCollectorTest, AttributionIsKeptForTheNextLaunch) {
  Start(true);
  events().OnAttributionChangedEvent.Raise(AttributionAnalyticsInfo{"Organic", "spring", "", "", 0.5, "id"});
  // No attribution event follows the restart, so the values checked below must come from the
  // stored preferences.
  Restart();
  EXPECT_EQ(engine::json::Dump(*Last().Find("attribution")),
            R"({"network":"Organic","campaign":"spring","cost_amount":0.5})");
}

}  // namespace
}  // namespace arbo
