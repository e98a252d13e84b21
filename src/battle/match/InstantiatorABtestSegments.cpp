/*
 * Lets the animation flag decide for the switching base, asked at each call.
 */
#include "battle/match/InstantiatorABtestSegments.h"

#include "battle/carts/Flags.h"

namespace battle::match {

bool InstantiatorABtestSegments::FeatureOn() const {
  return carts::Flag(&core::config::FeatureConfiguration::animation);
}

}  // namespace battle::match
