#pragma once
#include "seasonal/core/SeasonalEventConfiguration.h"
#include "seasonal/core/SeasonalEventServices.h"

namespace seasonal::core {

// Which configured offer the store can sell now.
struct SeasonalOfferEngine {
  // Both products are known to the store.
  static bool IsEligible(const OfferDefinition* offer, IIapService* iap);
  // The store has a price for the discounted product.
  static bool IsPriced(const OfferDefinition* offer, IIapService* iap);
  // The first eligible (and priced) candidate with its 1-based position, or none.
  struct Choice {
    const OfferDefinition* offer = nullptr;
    int position = 0;
  };
  static Choice Evaluate(const SeasonalEventConfiguration& config, IIapService* iap);
  static Choice EvaluatePriced(const SeasonalEventConfiguration& config, IIapService* iap);
};

}  // namespace seasonal::core
