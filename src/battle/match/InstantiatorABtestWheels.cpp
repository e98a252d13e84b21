/*
 * Switches wheels by the quadWheels flag and, for the alternative, draws between one copy and a
 * pair.
 */
#include "battle/match/InstantiatorABtestWheels.h"

#include "battle/carts/Flags.h"
#include "engine/base/Random.h"

namespace battle::match {

using core::config::FeatureConfiguration;

bool InstantiatorABtestWheels::FeatureOn() const { return carts::Flag(&FeatureConfiguration::quadWheels); }

void InstantiatorABtestWheels::ActivateAB() {
  if (!HasAB()) return;
  const float chance = carts::FlagOr(&FeatureConfiguration::quadWheelsChance, 1.0f);
  // With a chance of 0.7, a draw of 0.5 gives one copy and 0.9 gives two.
  if (engine::base::Random::Cosmetic().Value() <= chance) return Finish(Copy(*objAB));
  // The pair stands at opposite z offsets, and only the first copy is passed to Finish.
  engine::scene::Object& first = Copy(*objAB, -objABZOffset);
  Copy(*objAB, objABZOffset);
  Finish(first);
}

}  // namespace battle::match
