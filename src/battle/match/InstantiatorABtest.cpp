/*
 * Answers the switching base's question from the ragdollEnabled flag, asked at each call.
 */
#include "battle/match/InstantiatorABtest.h"

#include "battle/carts/Flags.h"

namespace battle::match {

bool InstantiatorABtest::FeatureOn() const {
  return carts::Flag(&core::config::FeatureConfiguration::ragdollEnabled);
}

}  // namespace battle::match
