/*
 * Checks the rules of the partner offer: when its window shows, which return link pays, how often
 * revenue is reported and how the outgoing link is built. The opening time, dismissals and revenue
 * mark are kept in the preferences and outlive one AlmediaOffer, while the claim is kept in the
 * save record. A payable return therefore needs RememberLinkOpened first, on this or an earlier
 * object over the same store.
 */
#include "meta/offerwall/AlmediaOffer.h"

#include <gtest/gtest.h>

#include "core/save/SaveGame.h"
#include "meta/offerwall/AlmediaLink.h"
#include "platform/links/Url.h"
#include "support/MemoryPreferences.h"

namespace meta::offerwall {
namespace {

// Facts that pass the consent check, with each game counted as won, so that a test changes only
// the one fact it is about.
AlmediaFacts Games(int played, bool claimed = false) {
  return {.consent = true, .gamesPlayed = played, .gamesWin = played, .claimed = claimed};
}

TEST(AlmediaOfferTest, TheWindowComesEveryFewGamesUntilClosedThreeTimes) {
  support::MemoryPreferences store;
  AlmediaOffer offer(store, {.enabled = true, .windowShowMinLevel = 5, .windowShowEveryXGames = 3}, {});
  std::vector<int> shown;
  for (int g = 0; g <= 20; ++g)
    if (offer.ShouldShowWindow(Games(g))) shown.push_back(g);
  // Counting starts at the minimum, not at 0: 5, then 5 + 3 = 8, up to 5 + 5 × 3 = 20.
  EXPECT_EQ(shown, (std::vector<int>{5, 8, 11, 14, 17, 20}));
  for (int i = 0; i < 3; ++i) offer.CountDismissal();
  // Game 8 was in the list above, so only the three dismissals can hold the window back.
  EXPECT_FALSE(offer.ShouldShowWindow(Games(8)));
  EXPECT_EQ(store.GetInt(AlmediaOffer::kDismissCountKey), 3);
}

TEST(AlmediaOfferTest, AClaimedRewardIsNeverOfferedAgainEvenWithNoInterval) {
  support::MemoryPreferences store;
  // An interval of 0 means no spacing: games 2 and 3 both show the window. It must not reach a
  // remainder, since dividing an integer by 0 is undefined.
  AlmediaOffer offer(store, {.enabled = true, .windowShowMinLevel = 2, .windowShowEveryXGames = 0}, {});
  EXPECT_FALSE(offer.ShouldShowWindow(Games(1)));
  EXPECT_TRUE(offer.ShouldShowWindow(Games(2)));
  EXPECT_TRUE(offer.ShouldShowWindow(Games(3)));
  EXPECT_FALSE(offer.ShouldShowWindow(Games(3, true)));
  AlmediaFacts awaiting = Games(3);
  awaiting.awaiting = true;
  // Game 3 passed above, so a waiting reward, and below it missing consent, each block the window
  // alone.
  EXPECT_FALSE(offer.ShouldShowWindow(awaiting));
  AlmediaFacts noConsent = Games(3);
  noConsent.consent = false;
  EXPECT_FALSE(offer.ShouldShowWindow(noConsent));
}

TEST(AlmediaOfferTest, OnlyAWholeRewardPairAfterTheLinkWasOpenedPays) {
  support::MemoryPreferences store;
  AlmediaOffer offer(store, {.enabled = true}, {});
  const double now = 1'800'000'000;
  EXPECT_FALSE(offer.AcceptsReturn("inkcart://fc?reward=true", false, now)) << "the link was never opened";
  offer.RememberLinkOpened(now);
  AlmediaOffer later(store, {.enabled = true}, {});  // a later run reads the same store
  // Scheme and host match in any letter case, and a bare slash after the host is allowed. The
  // query must hold reward=true or fc-link=true as a whole pair: a longer value or name, or the
  // same text inside another value, the path or the fragment, does not count. A broken percent
  // escape spoils the whole link.
  const std::pair<const char*, bool> cases[] = {
      {"inkcart://fc?reward=true", true},
      {"inkcart://fc?fc-link=true", true},
      {"INKCART://fc?a=1&reward=true", true},
      {"inkcart://FC/?reward=true", true},
      {"inkcart://fc?reward=truey", false},
      {"inkcart://fc?noreward=true", false},
      {"inkcart://fc?x=reward=true", false},
      {"inkcart://fc?reward=false", false},
      {"inkcart://fc/reward=true", false},
      {"inkcart://fc#reward=true", false},
      {"inkcart://fc?reward=true%", false},
      {"https://evil.example/?reward=true", false},
      // A hand-typed link to another of our hosts once paid as well.
      {"inkcart://promotion?reward=true", false},
      {"inkcart:fc?reward=true", false},
      {"inkcart://?reward=true", false},
      {"reward=true", false},
      {"", false},
  };
  for (auto [url, pays] : cases) EXPECT_EQ(later.AcceptsReturn(url, false, now + 60), pays) << url;
  EXPECT_FALSE(later.AcceptsReturn("inkcart://fc?reward=true", true, now)) << "claimed already";
  AlmediaOffer off(store, {.enabled = false}, {});
  // The opening is still in the store, so it is the disabled configuration that refuses here.
  EXPECT_FALSE(off.AcceptsReturn("inkcart://fc?reward=true", false, now));
}

// Once the page had been opened, ever, a hand-typed return paid at any later time.
TEST(AlmediaOfferTest, AReturnCountsOnlyWithinADayOfOpeningThePageAndTheClaimUsesTheOpeningUp) {
  support::MemoryPreferences store;
  AlmediaOffer offer(store, {.enabled = true}, {});
  const double opened = 1'800'000'000, day = AlmediaOffer::kReturnWindowSeconds;
  offer.RememberLinkOpened(opened);
  // The window includes its last second: opened + day pays and one second later does not. A clock
  // running more than a day behind the opening is refused too.
  EXPECT_TRUE(offer.AcceptsReturn("inkcart://fc?reward=true", false, opened + day));
  EXPECT_FALSE(offer.AcceptsReturn("inkcart://fc?reward=true", false, opened + day + 1));
  EXPECT_FALSE(offer.AcceptsReturn("inkcart://fc?reward=true", false, opened - day - 1)) << "clock set back";
  store.SetInt("almedia_link_opened", 1);  // what an older version kept: no time, so no return
  offer.ForgetLinkOpened();
  EXPECT_FALSE(offer.LinkOpenedBefore());
  // A return at the very moment of opening would fit the window, so this shows that the time
  // itself is gone.
  EXPECT_FALSE(offer.AcceptsReturn("inkcart://fc?reward=true", false, opened));
}

TEST(AlmediaOfferTest, RevenueIsReportedOnceEverAndTheClaimLivesInTheRecord) {
  support::MemoryPreferences store;
  AlmediaOffer offer(store, {.enabled = true}, {});
  EXPECT_TRUE(offer.TakeRevenueReport());
  EXPECT_FALSE(offer.TakeRevenueReport());
  // The mark is in the store, so a new object cannot report again, even with a default
  // configuration.
  EXPECT_FALSE(AlmediaOffer(store, {}, {}).TakeRevenueReport());
  core::save::SaveGame record;
  EXPECT_FALSE(AlmediaOffer::IsClaimed(record));
  AlmediaOffer::MarkClaimed(record);
  EXPECT_TRUE(AlmediaOffer::IsClaimed(record));
}

TEST(AlmediaLinkTest, TheLinkKeepsThePartnersOrderAndEncodesEveryValue) {
  AlmediaLinkIds ids{.campaign = "camp",
                     .accountId = "u&1=2",
                     .placement = "reward_hub",
                     .adjustId = "ad id",
                     .gaid = kZeroedAdId,
                     .asid = "dev-1",
                     .idfa = "  "};
  // The account id fills both click_id and account_id, with & as %26 and = as %3D. The base's
  // trailing slash is not doubled, and the unset sub1, the zeroed gaid and the blank idfa leave no
  // parameter behind.
  EXPECT_EQ(BuildAlmediaUrl("https://rewards.example.com/", ids),
            "https://rewards.example.com/link-account?utm_source=orvane&utm_medium=offer&utm_campaign=camp"
            "&click_id=u%261%3D2&sub2=reward_hub&asid=dev-1&account_id=u%261%3D2&adid=ad%20id");
  ids.sub1 = "offer 7";
  const auto url = platform::links::ParseUrl(BuildAlmediaUrl("https://p.example", ids));
  ASSERT_TRUE(url);
  EXPECT_EQ(url->query.at("sub1"), "offer 7");
  // Parsing the link back gives the raw id, so the escaping loses nothing and the & does not split
  // the value.
  EXPECT_EQ(url->query.at("click_id"), "u&1=2");
  EXPECT_EQ(url->query.count("gaid"), 0u);
  EXPECT_EQ(BuildAlmediaUrl("", ids), "");
}

}  // namespace
}  // namespace meta::offerwall
