/*
 * Keeps one live manager reachable through a shared reference and derives the cohort switches when
 * it takes that place.
 */
#include "core/config/ABTestManager.h"

#include "core/services/OrvanePellix.h"
#include "engine/scene/Object.h"

namespace core::config {

namespace {
engine::scene::Ref<ABTestManager>& Registered() {
  static engine::scene::Ref<ABTestManager> registered;
  return registered;
}
}  // namespace

ABTestManager* ABTestManager::instance() { return Registered().Get(); }

void ABTestManager::Awake() {
  // A destroyed holder may be replaced. A rejected duplicate returns before reading the cohort.
  if (auto* other = Registered().Get(); other && other != this && !other->IsDestroyed()) {
    object().Destroy();
    return;
  }
  Registered() = engine::scene::Ref<ABTestManager>(this);
  ApplyCohort(services::OrvanePellix::GetPlayerCohortName());
}

void ABTestManager::ApplyCohort(const std::string& cohort) {
  // Each switch is assigned, not just set, so a new name clears the previous cohort's switches.
  quests = cohort == "quests";
  sounds = cohort == "combinedSoundsMulti";
  pseudoMulti = cohort == "combinedSoundsMulti";
  garage = cohort == "garage";
}

}  // namespace core::config
