/*
 * Exercises the seasonal event service's discounted bundle: which candidate becomes the offer,
 * when its pop-up may open, and what a purchase does to the token record. The tests change the
 * fakes' config, prices and clock, then call the service, with Refresh or StartNewSession where it
 * has to take in what changed. Results are read back from the service, its saved record and the
 * recorded analytics events.
 */
#include <gtest/gtest.h>

#include "seasonal/SeasonalFakes.h"

namespace seasonal::testing {
namespace {

using Blocker = SeasonalOfferPopupBlocker;
using Trigger = SeasonalOfferPopupTrigger;

struct OfferTest : ::testing::Test, Rig {
  void SetUp() override {
    // Both candidates are fully priced and worth 5 tokens, so by default list order alone decides
    // and deal_a wins. Tests that need another outcome change the prices or the list.
    auto c = EventConfig();
    c.bundleOffer->offers = {{"bundle", "base_a", "deal_a", 5}, {"bundle", "base_b", "deal_b", 5}};
    config->config = c;
    iap->prices = {{"base_a", "$4.99"}, {"deal_a", "$1.99"}, {"base_b", "$9.99"}, {"deal_b", "$3.99"}};
  }
};

TEST_F(OfferTest, TheFirstPricedCandidateStaysTheOffer) {
  // An empty price passes deal_a over for now, which makes deal_b the choice. Its position is
  // reported as 2 because positions count from one.
  iap->prices["deal_a"] = "";  // known, not priced yet
  auto& s = Start();
  ASSERT_TRUE(s.ActiveOffer());
  EXPECT_EQ(s.ActiveOffer()->discountProductId, "deal_b");
  EXPECT_EQ(s.ActiveOfferPosition(), 2);
  // deal_a now qualifies and stands earlier in the list, yet the choice already made must survive
  // the Refresh, or the offer would change under the player.
  iap->prices["deal_a"] = "$1.99";
  s.Refresh();
  EXPECT_EQ(s.ActiveOffer()->discountProductId, "deal_b");
  EXPECT_EQ(s.ActiveOfferBasePrice(), "$9.99");
}

TEST_F(OfferTest, ACatalogueThatNeverLoadsIsWaitedForThirtySeconds) {
  iap->prices.clear();
  auto& s = Start();
  EXPECT_TRUE(s.IsOfferPending());
  // One second past the thirty-second wait, so this Refresh gives up. Both candidates are absent
  // from the price map, hence a missing count of 2.
  time->now = time->now.AddSeconds(31);
  s.Refresh();
  EXPECT_FALSE(s.ActiveOffer());
  EXPECT_EQ(analytics->Value<std::string>("seasonal_offer_skipped", "reason"), "no_eligible_offer");
  EXPECT_EQ(analytics->Value<int>("seasonal_offer_skipped", "skipped_missing_sku"), 2);
}

TEST_F(OfferTest, ARemovedStoredChoiceIsReplaced) {
  Start();
  // The first run has stored deal_a. Erasing it leaves the record pointing at a product no longer
  // configured, so the restarted service must choose again.
  config->config->bundleOffer->offers.erase(config->config->bundleOffer->offers.begin());
  auto& s = Restart();
  EXPECT_EQ(s.Save()->activeOfferProductId, "deal_b");
}

TEST_F(OfferTest, PopUpCadence) {
  auto& s = Start();
  EXPECT_EQ(s.GetOfferPopupBlocker(Trigger::AppOpen), Blocker::None);
  s.MarkOfferPopupShown(Trigger::AppOpen);
  EXPECT_EQ(s.GetOfferPopupBlocker(Trigger::AppOpen), Blocker::TooSoon);
  // With the showing above, these two make three in one day. Steps of 31 minutes clear the minimum
  // gap, and a new session clears the once-per-session rule, so the fourth request can only meet
  // the daily cap.
  for (int i = 0; i < 2; ++i) {
    time->now = time->now.AddSeconds(31 * 60);
    s.StartNewSession();
    EXPECT_EQ(s.GetOfferPopupBlocker(Trigger::AppOpen), Blocker::None);
    s.MarkOfferPopupShown(Trigger::AppOpen);
  }
  time->now = time->now.AddSeconds(31 * 60);
  s.StartNewSession();
  EXPECT_EQ(s.GetOfferPopupBlocker(Trigger::AppOpen), Blocker::DailyCap);
  time->Days(1);
  s.Refresh();
  EXPECT_EQ(s.GetOfferPopupBlocker(Trigger::AppOpen), Blocker::None);
  s.MarkOfferPopupShown(Trigger::AppOpen);
  // The gap has passed again but no new session was started, which leaves the session rule as the
  // blocker.
  time->now = time->now.AddSeconds(31 * 60);
  EXPECT_EQ(s.GetOfferPopupBlocker(Trigger::AppOpen), Blocker::AlreadyShownThisSession);
  EXPECT_EQ(analytics->Count("seasonal_integration_error"), 0);
  // Marking a trigger as shown without first calling GetOfferPopupBlocker for it is reported as an
  // integration error.
  s.MarkOfferPopupShown(Trigger::Goal50);  // never asked
  EXPECT_EQ(analytics->Value<std::string>("seasonal_integration_error", "error"),
            "offer_popup_shown_unchecked");
}

TEST_F(OfferTest, GoalPopUpOpensPastHalfTheGoal) {
  auto& s = Start();
  // Five matches are exactly half of the ten that complete a day and still count as below the
  // threshold. The sixth passes it.
  Matches(5);
  EXPECT_EQ(s.GetOfferPopupBlocker(Trigger::Goal50), Blocker::BelowThreshold);
  Matches(1);
  EXPECT_EQ(s.GetOfferPopupBlocker(Trigger::Goal50), Blocker::None);
  s.MarkOfferPopupShown(Trigger::Goal50);
  // An hour rules out the short gap, so the answer comes from this trigger's own once-a-day limit.
  time->now = time->now.AddSeconds(3600);
  EXPECT_EQ(s.GetOfferPopupBlocker(Trigger::Goal50), Blocker::AlreadyTriggeredToday);
}

TEST_F(OfferTest, AnyStorePurchaseHoldsPopUpsFor48Hours) {
  auto& s = Start();
  s.NotifyIapPurchased();
  EXPECT_EQ(s.GetOfferPopupBlocker(Trigger::AppOpen), Blocker::RecentPurchase);
  time->now = time->now.AddSeconds(48 * 3600 + 1);
  s.Refresh();
  EXPECT_EQ(s.GetOfferPopupBlocker(Trigger::AppOpen), Blocker::None);
}

TEST_F(OfferTest, BuyingGrantsTokensOnceAndNeverSellsAgain) {
  auto& s = Start();
  bool done = false;
  s.PurchaseActiveOffer([&](bool ok) { done = ok; });
  // The first purchase is still open until Finish, so this second call is refused and tokens are
  // granted once. An empty callback is accepted.
  s.PurchaseActiveOffer({});
  EXPECT_EQ(analytics->Value<std::string>("seasonal_offer_purchase_failed", "reason"), "in_flight");
  iap->Finish(true);
  EXPECT_TRUE(done);
  EXPECT_EQ(s.Save()->tokensToday, 5);
  EXPECT_FALSE(s.ActiveOffer());
  EXPECT_TRUE(s.Save()->offerPurchased);
  // The purchase closes the whole offer: Refresh must not move on to deal_b.
  s.Refresh();
  EXPECT_FALSE(s.ActiveOffer());
  EXPECT_EQ(s.GetOfferPopupBlocker(Trigger::AppOpen), Blocker::NoOffer);
}

TEST_F(OfferTest, ACancelledPurchaseKeepsTheOffer) {
  auto& s = Start();
  s.PurchaseActiveOffer({});
  iap->Finish(false);
  EXPECT_TRUE(s.ActiveOffer());
  EXPECT_EQ(analytics->Value<std::string>("seasonal_offer_purchase_failed", "reason"), "store_failed");
}

TEST_F(OfferTest, TokensBoughtAfterTodaysGoalAreBankedForTomorrow) {
  auto& s = Start();
  Matches(10);
  s.PurchaseActiveOffer({});
  iap->Finish(true);
  // The ten matches already filled today, so tokensToday now shows only the 5 banked ones.
  // Tomorrow 5 + 5 reaches the goal and completes day two.
  EXPECT_EQ(s.Save()->tokensToday, 5);
  EXPECT_TRUE(analytics->Value<bool>("seasonal_tokens_collected", "banked_for_next_day"));
  time->Days(1);
  Matches(5);
  EXPECT_EQ(s.DaysCompleted(), 2);
}

TEST_F(OfferTest, TokensBoughtWhileTheStreakIsLostAreKept) {
  auto& s = Start();
  Matches(10);
  // Jumping two days skips one entirely, which loses the streak. The bought tokens must outlive
  // both the loss and the recovery by advert, so that five matches then finish the day.
  time->Days(2);
  s.Refresh();
  ASSERT_TRUE(s.IsStreakLost());
  EXPECT_EQ(s.AdvertisedOfferTokens(), 5);
  s.PurchaseActiveOffer({});
  iap->Finish(true);
  EXPECT_EQ(s.Save()->tokensToday, 5);
  s.RequestStreakRecovery({});
  ads->Finish(true);
  Matches(5);
  EXPECT_EQ(s.DaysCompleted(), 2);
}

TEST_F(OfferTest, TokensThatCouldNeverCountAreNotAdvertised) {
  auto& s = Start();
  EXPECT_EQ(s.AdvertisedOfferTokens(), 5);
  for (int day = 0; day < 3; ++day, time->Days(1)) Matches(10);
  // The loop moves the clock on after the third day too. Stepping back returns to the day that
  // completed the three-day streak, where further tokens have no use.
  time->Days(-1);
  s.Refresh();
  ASSERT_TRUE(s.IsStreakComplete());
  EXPECT_EQ(s.AdvertisedOfferTokens(), 0);
}

TEST_F(OfferTest, APurchaseBeforeTheRecordExistsIsKept) {
  // Built directly instead of through Start, so that purchases arrive before Initialise has
  // created a record.
  SeasonalEventService s(Bundle());
  s.RecordIapPurchase(time->now.AddSeconds(-60));
  s.RecordIapPurchase(time->now.AddSeconds(-7200));  // earlier: the later one stays
  s.Initialise();
  EXPECT_EQ(s.Save()->lastIapPurchaseUtc, UtcStamp(time->now.AddSeconds(-60)));
}

}  // namespace
}  // namespace seasonal::testing
