#pragma once
#include <string>

namespace meta::offers {

// The goods an offer button carries; the currency members double as currency codes.
enum class OfferType {
  coins = 1,
  skipits = 2,
  hammers = 3,
  upgrade = 4,
  booster = 5,
  starter = 6,
  other = 8,
  upgrade10 = 9,
  gems = 10,
  gunsBundle = 11
};

// One offer button: a store product, or a free offer that grants on the click.
struct OfferDef {
  std::string id;
  OfferType type = OfferType::coins;
  int amount = 0;
  bool free = false;
  bool oneShot = false;
  std::string title;
  std::string price;  // as shown, "$0.99"
  std::string icon;
};

// What a grant pays into; the game controller and the offers' owners stand behind it.
class OfferTargets {
 public:
  virtual ~OfferTargets() = default;
  virtual void GiveCoins(int amount) = 0;  // with the coin splash
  virtual void GiveSkipits(int amount) = 0;
  virtual void GiveHammers(int amount) = 0;
  virtual void StarterPurchase() = 0;
  virtual void UpgradeXLevels(int levels) = 0;
  virtual void GunsBundlePurchase() = 0;
  virtual void Save() = 0;
};

// Levels the ten-level offer adds to each of ink, armour and attack.
constexpr int kOfferLevels = 10;

// Pays a delivered offer by its type, then saves, so what was bought and its goods are written together.
// Upgrade, booster, other and gems carry nothing by themselves.
void Grant(const OfferDef& offer, OfferTargets& targets);

}  // namespace meta::offers
