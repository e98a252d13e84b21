/*
 * Draws the bubble's random numbers from the cosmetic generator.
 */
#include "meta/offers/BubbleView.h"

namespace meta::offers {

float Uniform(float a, float b) { return engine::base::Random::Cosmetic().Range(a, b); }

}  // namespace meta::offers
