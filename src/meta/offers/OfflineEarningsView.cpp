/*
 * Derives the local zone's offset by subtracting two clock readings.
 */
#include "meta/offers/OfflineEarningsView.h"

namespace meta::offers {

using engine::time::Clock;

double UtcOffsetSeconds() { return Clock::Now().SecondsSince(Clock::UtcNow()); }

}  // namespace meta::offers
