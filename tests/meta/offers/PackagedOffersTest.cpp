#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
#include "meta/offers/OfferService.h"

namespace meta::offers {
namespace {

// "$3.99" in dollars; 0 when the text is not a dollar price.
double Dollars(const std::string& price) {
  if (price.size() < 2 || price[0] != '$') return 0;
  return std::stod(price.substr(1));
}

const OfferDef* OfType(const std::vector<OfferDef>& offers, OfferType type) {
  for (const auto& o : offers)
    if (o.type == type) return &o;
  return nullptr;
}

// What a player compares in the bank: a dearer pack of one kind holds more, and no less per dollar; a
// free offer shows no price; the starter pack in every period is worth at least its price at the single
// packs' rates, and later periods hold no less.
TEST(PackagedOffersTest, MoreMoneyBuysMore) {
  const std::vector<OfferDef> offers = OfferService::LoadOffers();
  for (const auto& o : offers) {
    if (o.free)
      EXPECT_TRUE(o.price.empty()) << o.id << " is free but shows " << o.price;
    else
      EXPECT_GT(Dollars(o.price), 0) << o.id << " shows no price: '" << o.price << "'";
  }
  for (OfferType type : {OfferType::coins, OfferType::skipits}) {
    std::vector<const OfferDef*> packs;
    for (const auto& o : offers)
      if (o.type == type && !o.free) packs.push_back(&o);
    std::sort(packs.begin(), packs.end(),
              [](const OfferDef* a, const OfferDef* b) { return Dollars(a->price) < Dollars(b->price); });
    for (size_t i = 1; i < packs.size(); ++i) {
      const OfferDef& cheap = *packs[i - 1];
      const OfferDef& dear = *packs[i];
      EXPECT_GT(dear.amount, cheap.amount) << dear.id << " costs more than " << cheap.id;
      EXPECT_GE(dear.amount / Dollars(dear.price), cheap.amount / Dollars(cheap.price))
          << dear.id << " gives less per dollar than " << cheap.id;
    }
  }

  const OfferDef* coins = OfType(offers, OfferType::coins);
  const OfferDef* skipits = OfType(offers, OfferType::skipits);
  const OfferDef* starter = OfType(offers, OfferType::starter);
  ASSERT_TRUE(coins && skipits && starter);
  const double coinsPerDollar = coins->amount / Dollars(coins->price);
  const double skipitsPerDollar = skipits->amount / Dollars(skipits->price);

  const auto config = engine::assets::Assets::ReadJson("remote-configs/standard.json")["StarterConfig"];
  ASSERT_TRUE(config.IsObject());
  std::vector<int> packSkipits, packCoins;
  for (const auto& v : config["reward1"].AsArray()) packSkipits.push_back(v.AsInt());
  for (const auto& v : config["reward2"].AsArray()) packCoins.push_back(v.AsInt());
  ASSERT_FALSE(packSkipits.empty());
  ASSERT_EQ(packSkipits.size(), packCoins.size());
  for (size_t i = 0; i < packCoins.size(); ++i) {
    const double worth = packCoins[i] / coinsPerDollar + packSkipits[i] / skipitsPerDollar;
    EXPECT_GE(worth, Dollars(starter->price))
        << "period " << i << ": " << packSkipits[i] << " skipits + " << packCoins[i] << " coins";
    if (i > 0) {
      EXPECT_GE(packCoins[i], packCoins[i - 1]) << "period " << i;
      EXPECT_GE(packSkipits[i], packSkipits[i - 1]) << "period " << i;
    }
  }
}

}  // namespace
}  // namespace meta::offers
