/*
 * Loads the offerwall reward and its link settings from two JSON assets. The reward numbers are
 * checked as they are read, while the links may be absent.
 */
#include "meta/offerwall/AlmediaContent.h"

#include "engine/assets/Assets.h"

namespace meta::offerwall {

AlmediaContent AlmediaContent::Load() {
  using engine::assets::Assets;
  using engine::assets::Reader;
  AlmediaContent c;
  const auto json = Assets::ReadJson(kFile);
  const Reader r(kFile, json);
  c.reward.rewardHatIndex = r.Int("rewardHatIndex");
  c.reward.rewardCoins = r.Int("rewardCoins");
  c.reward.maxWindowDismissals = r.Int("maxWindowDismissals");
  // Zero passes for all three values; only negative ones are refused.
  if (c.reward.rewardHatIndex < 0) r.Fail("rewardHatIndex", "must not be negative");
  if (c.reward.rewardCoins < 0) r.Fail("rewardCoins", "must not be negative");
  if (c.reward.maxWindowDismissals < 0) r.Fail("maxWindowDismissals", "must not be negative");
  const auto settings = Assets::ReadJson("settings.json");
  // Without this section the three strings stay empty, the same result as the defaults for single
  // missing keys.
  if (settings.Find("links")) {
    const Reader links = Reader("settings.json", settings).Child("links");
    c.linkPage = links.String("offerwallPage", "");
    c.offerId = links.String("offerwallOfferId", "");
    c.termsPage = links.String("offerwallTermsPage", "");
  }
  return c;
}

}  // namespace meta::offerwall
