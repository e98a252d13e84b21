/*
 * Lets the NewWheelSmoke flag decide for the switching base, asked at each call.
 */
#include "battle/match/InstantiatorABtestSmoke.h"

#include "battle/carts/Flags.h"

namespace battle::match {

bool InstantiatorABtestSmoke::FeatureOn() const {
  return carts::Flag(&core::config::FeatureConfiguration::NewWheelSmoke);
}

}  // namespace battle::match
