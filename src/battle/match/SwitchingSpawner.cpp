/*
 * Chooses between two templates by FeatureOn() and passes the copy to Finish, which removes the
 * placeholder. When the chosen template is missing, the other one does not stand in: nothing
 * spawns and the placeholder stays.
 */
#include "battle/match/SwitchingSpawner.h"

#include "engine/base/Log.h"

namespace battle::match {

using engine::base::Log;

void SwitchingSpawner::Spawn() {
  const bool on = FeatureOn();
  // Testing the reference here keeps the error lines of Activate and HasAB for direct calls.
  if (on && objAB) return ActivateAB();
  if (!on && obj) return Activate();
  if (!WarnsWhenMissing()) return;
  Log::Warning("{} is not assigned in InstantiatorABtest on {}", on ? "objAB" : "obj", object().name);
}

void SwitchingSpawner::Activate() {
  auto* from = obj.Get();
  if (!from) {
    Log::Error("Cannot Activate: obj is not assigned in InstantiatorABtest on {}", object().name);
    return;
  }
  Finish(Copy(*from));
}

bool SwitchingSpawner::HasAB() {
  if (objAB) return true;
  Log::Error("Cannot ActivateAB: objAB is not assigned in InstantiatorABtest on {}", object().name);
  return false;
}

void SwitchingSpawner::ActivateAB() {
  if (HasAB()) Finish(Copy(*objAB));
}

}  // namespace battle::match
