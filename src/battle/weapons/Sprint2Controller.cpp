#include "battle/weapons/Sprint2Controller.h"

#include "battle/carts/FightContext.h"
#include "battle/carts/Flags.h"
#include "battle/effects/FightEffects.h"
#include "battle/weapons/WeaponContent.h"
#include "battle/weapons/WeaponWatches.h"
#include "core/services/OrvanePellix.h"

namespace battle::weapons {

namespace {

constexpr glm::vec4 kGold{1, 0.77f, 0.15f, 1};

}  // namespace

void Sprint2Controller::Awake() { RegisterWeaponWatches(); }

void Sprint2Controller::StartFightWithRV(bool paidWithSkipit) {
  ++started;
  // Counted while the drawing screen is still up, so the mission moves on at once.
  carts::FightContext::Of(scene()).ReportQuest(core::save::Quest::Types::boostXweapons, 1);
  if (startWeaponBoost) startWeaponBoost();
  // Named by what was paid, not by the skip-its left: spending the last one is still a skip-it.
  core::services::OrvanePellix::TrackCustomEventWithContext(paidWithSkipit ? "WeaponBoostSkipit"
                                                                           : "WeaponBoostRVWatched");
}

void Sprint2Controller::BoostEffect(glm::vec3 at) {
  effects::FightEffects::Burst(scene(), "WeaponBoostEffect", at, WeaponContent::Shared().boost, kGold);
  carts::PlaySound("levelUp");
}

void Sprint2Controller::BgEffect(glm::vec3 at) {
  effects::FightEffects::Burst(scene(), "WeaponBoostBackground", at, WeaponContent::Shared().boostBackground,
                               kGold);
}

void Sprint2Controller::FloorEffect(glm::vec3 at) {
  effects::FightEffects::Burst(scene(), "WeaponBoostFloor", at, WeaponContent::Shared().boostFloor, kGold);
}

}  // namespace battle::weapons
