/*
 * Checks the static front to the SDK: callbacks at the end of initialisation, the cohort name, ad
 * results, ad availability and the attribution id. Each test starts the global SDK anew with
 * in-memory preferences and moves its time on by hand through Tick. Nothing waits in real time, so
 * the ticks alone decide whether initialisation is over.
 */
#include "core/services/OrvanePellix.h"

#include <gtest/gtest.h>

#include "support/MemoryPreferences.h"

namespace core::services {
namespace {

using platform::sdk::Sdk;

class OrvanePellixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::sdk::SdkSettings settings;
    settings.preferences = &prefs;
    settings.initSeconds = 0.5f;
    settings.countryCode = "DE";
    Sdk::Get().Start(std::move(settings));
  }
  // Starting again with default settings makes the SDK let go of prefs, which is destroyed along
  // with the fixture.
  void TearDown() override { Sdk::Get().Start({}); }
  support::MemoryPreferences prefs;
};

TEST_F(OrvanePellixTest, InitSubscribersRunOnceEachAlsoAfterInit) {
  std::vector<std::string> calls;
  OrvanePellix::SubscribeOnInitFinishedEvent([&](const auto& r) { calls.push_back("a " + r.CountryCode()); });
  auto removed = OrvanePellix::SubscribeOnInitFinishedEvent([&](const auto&) { calls.push_back("removed"); });
  OrvanePellix::SubscribeOnInitFinishedEvent([&](const auto&) { calls.push_back("b"); });
  OrvanePellix::UnSubscribeOnInitFinishedEvent(removed);

  // Initialisation takes 0.5 s here: 0.3 s is too early, and the second tick brings it to 0.6 s.
  Sdk::Get().Tick(0.3f);
  EXPECT_TRUE(calls.empty());
  Sdk::Get().Tick(0.3f);  // a moment after start, whatever else happened
  EXPECT_EQ(calls, (std::vector<std::string>{"a DE", "b"}));

  auto id = OrvanePellix::SubscribeOnInitFinishedEvent([&](const auto&) { calls.push_back("late"); });
  // An id of 0 means nothing was stored, as the callback has already run. The further tick adds no
  // call, leaving three: "a DE", "b" and "late".
  EXPECT_EQ(id, 0u);
  EXPECT_EQ(calls.back(), "late");  // ran inside the call
  Sdk::Get().Tick(1.0f);
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(OrvanePellixTest, CohortIsNeverEmpty) {
  EXPECT_EQ(OrvanePellix::GetPlayerCohortName(), "Default");
  Sdk::Get().remoteConfig.Set(engine::json::Parse(R"({"cohort": "garage"})"));
  EXPECT_EQ(OrvanePellix::GetPlayerCohortName(), "garage");
}

TEST_F(OrvanePellixTest, AdsEndInTheirCallbacksEvenWithoutFill) {
  Sdk::Get().ads.SetNoFill(true);
  // Gets initialisation out of the way, so the missing ad is the reason for the failure.
  Sdk::Get().Tick(1.0f);
  EXPECT_FALSE(OrvanePellix::IsRewardedVideoAvailable());
  // An empty optional differs from false, so the checks also fail when a callback is never called.
  std::optional<bool> rewarded, interstitial;
  OrvanePellix::ShowRewardedVideo([&](bool ok) { rewarded = ok; }, "chest");
  OrvanePellix::ShowInterstitial([&](bool ok) { interstitial = ok; });
  EXPECT_EQ(rewarded, false);
  EXPECT_EQ(interstitial, false);
}

TEST_F(OrvanePellixTest, RewardedAvailabilityIsReportedAtOnceAndOnChange) {
  // The first report comes while no ad is ready, hence false; the tick then loads one and reports
  // true.
  std::vector<bool> seen;
  {
    auto sub = OrvanePellix::SubscribeOnRewardedVideoLoaded([&](bool ready) { seen.push_back(ready); });
    Sdk::Get().Tick(1.0f);
    EXPECT_TRUE(OrvanePellix::SubscribeOnRewardedVideoLoaded({}).Connected() == false);
  }
  Sdk::Get().ads.Unit(platform::sdk::AdFormat::rewardedVideo).Show("x", {});
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));  // the ended subscription heard nothing more
  EXPECT_EQ(Sdk::Get().facts.ShowRewardedVideoCount(), 1);
}

TEST_F(OrvanePellixTest, AttributionIdHonoursConsentAndEnforcement) {
  auto id = [] {
    // Tells a callback that never ran from one that delivered an empty id.
    std::string out = "unset";
    OrvanePellix::GetAdjustId([&](const std::string& s) { out = s; });
    return out;
  };
  Sdk::Get().privacy.SetAnalyticsEnforcement(true);
  EXPECT_EQ(id(), "");
  // Under enforcement the id was empty before a choice was made. Now it is given although
  // analytics is refused, since ads are allowed.
  Sdk::Get().privacy.Choose({.ads = true, .analytics = false});
  const std::string first = id();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(id(), first);
  EXPECT_EQ(prefs.GetText(platform::sdk::Identity::kAttributionKey), first);
}

}  // namespace
}  // namespace core::services
