/*
 * Walks the configured offers in list order and picks the first one the store can sell. Evaluate
 * and EvaluatePriced share that walk and differ only in whether a price is also required. A null
 * offer with position 0 means none.
 */
#include "seasonal/core/SeasonalOfferEngine.h"

namespace seasonal::core {

bool SeasonalOfferEngine::IsEligible(const OfferDefinition* offer, IIapService* iap) {
  if (!offer || !iap || offer->discountProductId.empty() || offer->baseProductId.empty()) return false;
  return iap->HasProduct(offer->discountProductId) && iap->HasProduct(offer->baseProductId);
}

bool SeasonalOfferEngine::IsPriced(const OfferDefinition* offer, IIapService* iap) {
  return offer && iap && !iap->GetLocalisedPrice(offer->discountProductId).empty();
}

namespace {
SeasonalOfferEngine::Choice First(const SeasonalEventConfiguration& config, IIapService* iap, bool priced) {
  if (!config.bundleOffer || !config.bundleOffer->enabled || !iap) return {};
  const auto& offers = config.bundleOffer->offers;
  // If offer 1 is not in the store, 2 has no price and 3 has one, Evaluate gives position 2 and
  // EvaluatePriced 3. The returned pointer refers into config's own list, so it must not outlive
  // it.
  for (size_t i = 0; i < offers.size(); ++i)
    if (SeasonalOfferEngine::IsEligible(&offers[i], iap) &&
        (!priced || SeasonalOfferEngine::IsPriced(&offers[i], iap)))
      return {&offers[i], static_cast<int>(i) + 1};
  return {};
}
}  // namespace

SeasonalOfferEngine::Choice SeasonalOfferEngine::Evaluate(const SeasonalEventConfiguration& c,
                                                          IIapService* iap) {
  return First(c, iap, false);
}

SeasonalOfferEngine::Choice SeasonalOfferEngine::EvaluatePriced(const SeasonalEventConfiguration& c,
                                                                IIapService* iap) {
  return First(c, iap, true);
}

}  // namespace seasonal::core
