/*
 * These tests cover the paid and timed offers: cooldown limits, the starter pack's periods, the
 * payout of each offer type and the guns bundle. The starter pack keeps its progress in the save
 * record, so the tests build new packs over one record to stand for later visits. Fixed dates
 * replace the clock, and a recorder in place of the real targets shows what a grant calls and in
 * which order.
 */
#include <gtest/gtest.h>

#include "meta/offers/Cooldown.h"
#include "meta/offers/GunsBundle.h"
#include "meta/offers/OfferGrant.h"
#include "meta/offers/StarterPack.h"

namespace meta::offers {
namespace {

using engine::time::DateTime;

// The cases differ only in day and time, so year and month are fixed.
DateTime At(int day, int hour, int minute = 0, double second = 0) {
  return DateTime::FromCivil(2026, 12, day, hour, minute, second);
}

TEST(CooldownTest, EachKindEndsAtItsBoundary) {
  struct Case {
    CooldownType type;
    DateTime last, now;
    bool over;
  };
  // Hourly and Daily compare calendar units, not elapsed time: from 10:59 to 11:00 is one minute,
  // but a new hour. Custom compares elapsed seconds with the 3600 passed below, which the other
  // kinds ignore.
  const Case cases[] = {
      {CooldownType::Hourly, At(10, 10, 59), At(10, 11, 0), true},
      {CooldownType::Hourly, At(10, 10, 0), At(10, 10, 59, 59), false},
      {CooldownType::Hourly, At(10, 23, 30), At(11, 0, 0), true},
      {CooldownType::Daily, At(10, 23, 59), At(11, 0, 0), true},
      {CooldownType::Daily, At(10, 0, 0), At(10, 23, 59, 59), false},
      {CooldownType::Custom, At(10, 10, 0), At(10, 11, 0), true},
      {CooldownType::Custom, At(10, 10, 0), At(10, 10, 59, 59), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsCooledDown(c.type, c.last, c.now, 3600), c.over) << static_cast<int>(c.type);
}

struct StarterFixture : ::testing::Test {
  core::save::SaveGame record;
  StarterPackConfig config;
  void SetUp() override {
    config.enabled = true;
    config.bannerEnabled = true;
    record.session = 2;
  }
};

TEST_F(StarterFixture, PeriodsFollowShowingsAnHourApart) {
  record.session = 1;
  EXPECT_FALSE(StarterPack(record, config).Init(At(10, 9)));  // never in the first session
  record.session = 2;
  StarterPack first(record, config);
  ASSERT_TRUE(first.Init(At(10, 9)));
  EXPECT_EQ(first.Shown().skipits, 10);
  EXPECT_EQ(first.Shown().coins, 10);
  // starterState holds the number of the next period to show, so the first showing leaves 2.
  EXPECT_EQ(record.starterState, 2);
  // A pack made within the hour shows nothing and must not use up a period.
  EXPECT_FALSE(StarterPack(record, config).Init(At(10, 9, 30)));  // within the hour
  StarterPack second(record, config);
  ASSERT_TRUE(second.Init(At(10, 10, 1)));
  EXPECT_EQ(second.Shown().coins, 20);
  EXPECT_EQ(record.starterState, 3);
}

TEST_F(StarterFixture, BoughtWithoutShowingPaysTheNextPeriodOnce) {
  // With 2 stored, the second period is due and pays 20 of each, although Init never ran for this
  // pack.
  record.starterState = 2;  // shown once before
  StarterPack pack(record, config);
  auto paid = pack.Purchase();
  ASSERT_TRUE(paid);
  EXPECT_EQ(paid->skipits, 20);
  EXPECT_EQ(paid->coins, 20);
  // Zero marks the pack as bought. As it is stored in the record, this pack and any built later
  // refuse a second purchase.
  EXPECT_EQ(record.starterState, 0);
  EXPECT_FALSE(pack.Purchase());
  EXPECT_FALSE(StarterPack(record, config).Purchase());
  EXPECT_FALSE(pack.Offered());
}

TEST_F(StarterFixture, ShortOrEmptyListsPayWhatTheyHold) {
  config.reward1 = {};
  config.reward2 = {5};
  // Period 3 lies past the end of both lists. The empty one pays 0, and the one with a single
  // entry pays that entry, 5.
  record.starterState = 3;
  StarterPack pack(record, config);
  EXPECT_EQ(pack.ShowIndex(), -1);
  EXPECT_FALSE(pack.Init(At(10, 9)));  // nothing to show
  auto paid = pack.Purchase();
  ASSERT_TRUE(paid);
  EXPECT_EQ(paid->skipits, 0);
  EXPECT_EQ(paid->coins, 5);
  // An index past the end still gives a text from the list; only an empty list falls back to the
  // built-in key.
  EXPECT_EQ(pack.PromoKey(7), "Best seller!");
  config.promoString.clear();
  EXPECT_EQ(StarterPack(record, config).PromoKey(0), "starter.bestseller");
}

TEST_F(StarterFixture, CountdownStopsAfterTheLastPeriod) {
  StarterPack pack(record, config);
  ASSERT_TRUE(pack.Init(At(10, 9)));
  EXPECT_TRUE(pack.CountdownRunning(At(10, 9, 59)));
  EXPECT_FALSE(pack.CountdownRunning(At(10, 10, 1)));
  // The pack reads the record anew on each call, so this change counts at once and stops the
  // countdown although the hour is not over.
  record.starterState = config.stopShowAfterXPeriods + 1;
  EXPECT_FALSE(pack.CountdownRunning(At(10, 9, 30)));
}

// Writes down each call with its amount, so that one comparison checks the goods, the numbers and
// the order.
struct Recorder : OfferTargets {
  std::vector<std::string> calls;
  void GiveCoins(int n) override { calls.push_back("coins " + std::to_string(n)); }
  void GiveSkipits(int n) override { calls.push_back("skipits " + std::to_string(n)); }
  void GiveHammers(int n) override { calls.push_back("hammers " + std::to_string(n)); }
  void StarterPurchase() override { calls.push_back("starter"); }
  void UpgradeXLevels(int n) override { calls.push_back("upgrade " + std::to_string(n)); }
  void GunsBundlePurchase() override { calls.push_back("guns"); }
  void Save() override { calls.push_back("save"); }
};

TEST(OfferGrantTest, EachTypePaysItsGoodsThenSaves) {
  struct Case {
    OfferType type;
    std::vector<std::string> calls;
  };
  // Saving comes last, so that the save includes the goods. upgrade10 passes on its own 10 and not
  // the amount of 500, and gems and booster give nothing here but still save.
  const Case cases[] = {
      {OfferType::coins, {"coins 500", "save"}},
      {OfferType::skipits, {"skipits 500", "save"}},
      {OfferType::hammers, {"hammers 500", "save"}},
      {OfferType::starter, {"starter", "save"}},
      {OfferType::upgrade10, {"upgrade 10", "save"}},
      {OfferType::gunsBundle, {"guns", "save"}},
      {OfferType::gems, {"save"}},
      {OfferType::booster, {"save"}},
  };
  for (const Case& c : cases) {
    Recorder r;
    Grant({.type = c.type, .amount = 500}, r);
    EXPECT_EQ(r.calls, c.calls) << static_cast<int>(c.type);
  }
}

TEST(GunsBundleTest, GroupsAndPromotion) {
  // Groups keep the order in which ids first appear, and the count tells how many there were.
  const auto groups = guns_bundle::Group({"Railgun", "Railgun", "Sword7"});
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0], (std::pair<std::string, int>{"Railgun", 2}));
  EXPECT_EQ(groups[1], (std::pair<std::string, int>{"Sword7", 1}));
  EXPECT_TRUE(guns_bundle::PromoDue(true, 20, {20, 30}, true, false));
  // In these cases the last two flags hold the promotion back only when both are set; either one
  // alone does not.
  EXPECT_FALSE(guns_bundle::PromoDue(true, 30, {20, 30}, true, true));
  EXPECT_TRUE(guns_bundle::PromoDue(true, 30, {20, 30}, false, true));
  EXPECT_FALSE(guns_bundle::PromoDue(false, 20, {20, 30}, false, false));
  EXPECT_FALSE(guns_bundle::ButtonShown(true, 9, 10));
  // The limit itself counts: 10 of 10 shows the button and 9 does not.
  EXPECT_TRUE(guns_bundle::ButtonShown(true, 10, 10));
}

}  // namespace
}  // namespace meta::offers
