/*
 * Tests when the browser promotion shows, how a reward claim is opened and settled, and how
 * revenue per country is looked up. A claim draws a GUID, opens the claim page with it and stays
 * pending until a deep link arrives; that link settles it as granted or refused, and a grant is
 * stored. The fixture replaces clock, opener and GUID source with its own fields, and managers
 * made from it share one store, so a second Make() acts like the next start of the app.
 */
#include "meta/browserpromo/GoogleChromePromotionManager.h"

#include <gtest/gtest.h>

#include "meta/browserpromo/GoogleChromePromotionAnalytics.h"
#include "platform/sdk/RandomId.h"
#include "support/MemoryPreferences.h"

namespace meta::browserpromo {
namespace {

// In seconds, like the fixture's clock.
constexpr int64_t kDay = 86400;

struct Fixture {
  support::MemoryPreferences store;
  bool installed = false;
  int64_t now = 1'800'000'000;
  std::vector<std::string> opened;
  int guids = 0;
  GoogleChromePromotionConfig config{.enabled = true,
                                     .displayFrequency = 3,
                                     .maximumDisplay = 5,
                                     .downloadLink = "https://store.example/browser"};

  // The callbacks hold this, so the fixture must outlive the managers it makes. They read
  // installed and now at call time, which lets a test move the clock under an existing manager.
  GoogleChromePromotionManager Make() {
    return GoogleChromePromotionManager(store, config,
                                        {.browserInstalled = [this] { return installed; },
                                         .now = [this] { return now; },
                                         .open = [this](const std::string& url) { opened.push_back(url); },
                                         .newGuid = [this] { return "guid-" + std::to_string(++guids); }},
                                        {.claimPage = "https://promo.example.com"});
  }
};

TEST(GoogleChromePromotionManagerTest, ItShowsAgainOnlyAfterWholeDaysAndAlwaysAfterInstall) {
  Fixture f;
  auto m = f.Make();
  EXPECT_TRUE(m.IsActive(0, 0));
  // These two calls record one display, which both the waiting time and the maximum below are
  // measured against.
  m.IncrementDisplayCount();
  m.CacheDisplay();
  // One hour short of three days, 255600 of 259200 seconds, is still too early; the hour added
  // next reaches the limit exactly, and that already counts.
  f.now += 3 * kDay - 3600;
  EXPECT_FALSE(f.Make().IsActive(0, 0));
  f.now += 3600;
  EXPECT_TRUE(f.Make().IsActive(0, 0));
  EXPECT_FALSE(f.Make().IsActive(2, 3)) << "below the level";
  // One display is on record, so a maximum of 1 is used up even though the three days have passed.
  f.config.maximumDisplay = 1;
  EXPECT_FALSE(f.Make().IsActive(0, 0));
  f.Make().DownloadGoogleChrome();
  EXPECT_EQ(f.opened.back(), "https://store.example/browser");
  EXPECT_TRUE(f.Make().IsActive(0, 0)) << "install pressed: every start, whatever the maximum";
  // The switch outranks the stored install press, which otherwise overrides the maximum.
  f.config.enabled = false;
  EXPECT_FALSE(f.Make().IsActive(0, 0));
}

TEST(GoogleChromePromotionManagerTest, TheDefaultsShowNothingAndStoreNothing) {
  support::MemoryPreferences store;
  // The opener and the GUID source are left unset, so constructing the manager and asking
  // IsActive() must get by without them.
  GoogleChromePromotionManager m(store, {},
                                 {.browserInstalled = [] { return false; }, .now = [] { return 0; }});
  EXPECT_FALSE(m.IsActive(10, 0));
  EXPECT_TRUE(store.values.empty());
}

TEST(GoogleChromePromotionManagerTest, OnlyThePendingGuidWithTheBrowsersAgentGrantsAndOnlyOnce) {
  struct Case {
    const char* link;  // {G}: the pending GUID
    bool granted;
  };
  // A grant needs the scheme and host in any letter case, the pending GUID and an agent containing
  // CriOS. A broken escape such as %zz refuses the link even though CriOS stands before it.
  const Case cases[] = {
      {"inkcart://promotion?GUID={G}&userAgent=Mozilla%20CriOS%2F120", true},
      {"inkcart://promotion?GUID={G}&userAgent=Mozilla%20Firefox", false},
      {"inkcart://promotion?userAgent=CriOS", false},
      {"inkcart://promotion?GUID=&userAgent=CriOS", false},
      {"inkcart://promotion?GUID=guid-9&userAgent=CriOS", false},
      {"inkcart://promotion?GUID={G}&userAgent=CriOS%zz", false},
      {"not a link", false},
      // The pending GUID once paid from any scheme or host.
      {"https://evil.example/?GUID={G}&userAgent=CriOS", false},
      {"inkcart://fc?GUID={G}&userAgent=CriOS", false},
      {"other://promotion?GUID={G}&userAgent=CriOS", false},
      {"INKCART://PROMOTION/?GUID={G}&userAgent=CriOS", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // A new fixture for each case restarts the GUID counter, so the pending one is guid-1, and
    // empties the store, so an earlier grant cannot carry over.
    Fixture f;
    auto m = f.Make();
    std::vector<bool> answers;
    m.ClaimReward([&](bool granted) { answers.push_back(granted); });
    ASSERT_TRUE(m.HasPendingClaim());
    EXPECT_EQ(f.opened.back(),
              "https://promo.example.com/GoogleChromePromotion/index.html?GUID=guid-1&urlScheme=inkcart");
    std::string link = c.link;
    if (auto at = link.find("{G}"); at != std::string::npos) link.replace(at, 3, "guid-1");
    // A refused link uses up the claim just as a granted one does, so after both calls there is
    // one answer in either case.
    m.OnDeepLinkActivated(link);
    m.OnDeepLinkActivated(link);  // used up: the second does nothing
    EXPECT_EQ(answers, std::vector<bool>{c.granted});
    EXPECT_EQ(m.IsClaimed(), c.granted);
    EXPECT_EQ(f.Make().IsActive(0, 0), !c.granted) << "a granted claim is stored for every later start";
  }
}

TEST(GoogleChromePromotionManagerTest, TheClaimPageOpensPrivatelyWithASecureGuid) {
  Fixture f;
  std::vector<std::string> privately;
  // With both openers given, the claim page must go to openPrivately alone.
  GoogleChromePromotionManager m(f.store, f.config,
                                 {.browserInstalled = [] { return true; },
                                  .now = [] { return 0; },
                                  .open = [&](const std::string& url) { f.opened.push_back(url); },
                                  .openPrivately = [&](const std::string& url) { privately.push_back(url); },
                                  .newGuid = [] { return platform::sdk::SecureId(); }},
                                 {.claimPage = "https://promo.example.com"});
  m.ClaimReward([](bool) {});
  ASSERT_EQ(privately.size(), 1u);
  EXPECT_TRUE(f.opened.empty()) << "the GUID never goes to the plain opener";
  const std::string first = privately[0];
  // The wrong GUID settles the first claim as refused, so the next ClaimReward() starts a new one.
  m.OnDeepLinkActivated("inkcart://promotion?GUID=x");
  m.ClaimReward([](bool) {});
  ASSERT_EQ(privately.size(), 2u);
  EXPECT_NE(privately[1], first) << "every claim draws a new GUID";
  // 122 random bits in the form 8-4-4-4-12: nothing of the clock to guess from.
  const auto guid = privately[1].substr(privately[1].find("GUID=") + 5, 36);
  // The version digit follows 8 + 1 + 4 + 1 = 14 characters, hence index 14; the dashes sit at 8,
  // 13, 18 and 23.
  EXPECT_EQ(guid.size(), 36u);
  EXPECT_EQ(guid[14], '4');
  for (size_t at : {8u, 13u, 18u, 23u}) EXPECT_EQ(guid[at], '-');
}

// With no claim pending there is no GUID to match, and a missing or empty one in the link must not
// pass as equal to that.
TEST(GoogleChromePromotionManagerTest, ALinkWithoutAPendingClaimChangesNothing) {
  Fixture f;
  auto m = f.Make();
  m.OnDeepLinkActivated("inkcart://promotion?userAgent=CriOS");
  m.OnDeepLinkActivated("inkcart://promotion?GUID=&userAgent=CriOS");
  EXPECT_FALSE(m.IsClaimed());
  EXPECT_TRUE(f.store.values.empty());
}

TEST(GoogleChromePromotionAnalyticsTest, RevenueByCountryAsWrittenWithTheRemoteTableOnTop) {
  using A = GoogleChromePromotionAnalytics;
  const auto& table = A::BuiltInPrices();
  // An empty or unknown code yields 0.5 instead of failing.
  const std::pair<const char*, float> cases[] = {{"UK", 5.0f}, {"GB", 0.5f}, {"JP", 4.0f},
                                                 {"KR", 1.5f}, {"", 0.5f},   {"ZZ", 0.5f}};
  for (auto [code, usd] : cases) EXPECT_FLOAT_EQ(A::Revenue(code, table), usd) << code;
  // A copy, because the built-in table is reached through a const reference; the override then
  // lifts GB from 0.5 to 4.5.
  A::Prices prices = table;
  A::Prices remote;
  ASSERT_TRUE(A::ParsePrices(R"({"GB": 4.5, "US": 6})", remote));
  A::AddRangeOverride(prices, remote);
  EXPECT_FLOAT_EQ(A::Revenue("GB", prices), 4.5f);
  EXPECT_FLOAT_EQ(A::Revenue("US", prices), 6.0f);
  // A value that is not a number, a root that is not an object and cut-off JSON are each refused,
  // and remote must keep what the good parse put there.
  EXPECT_FALSE(A::ParsePrices(R"({"GB": "lots"})", remote));
  EXPECT_FALSE(A::ParsePrices("[1]", remote));
  EXPECT_FALSE(A::ParsePrices("{", remote));
  EXPECT_FLOAT_EQ(remote.at("GB"), 4.5f) << "a bad table leaves the old one";
}

}  // namespace
}  // namespace meta::browserpromo
