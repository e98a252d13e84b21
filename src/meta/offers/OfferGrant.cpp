/*
 * Turns an offer's type into at most one call on the targets and ends in a single save, whichever
 * case ran.
 */
#include "meta/offers/OfferGrant.h"

namespace meta::offers {

void Grant(const OfferDef& offer, OfferTargets& targets) {
  switch (offer.type) {
    case OfferType::coins: targets.GiveCoins(offer.amount); break;
    case OfferType::skipits: targets.GiveSkipits(offer.amount); break;
    case OfferType::hammers: targets.GiveHammers(offer.amount); break;
    case OfferType::starter: targets.StarterPurchase(); break;
    // The level count is fixed; the offer's own amount plays no part here.
    case OfferType::upgrade10: targets.UpgradeXLevels(kOfferLevels); break;
    case OfferType::gunsBundle: targets.GunsBundlePurchase(); break;
    case OfferType::upgrade:
    case OfferType::booster:
    case OfferType::other:
    case OfferType::gems: break;
  }
  targets.Save();
}

}  // namespace meta::offers
