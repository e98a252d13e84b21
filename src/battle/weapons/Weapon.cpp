/*
 * Gives a player's weapon a two-threshold slow motion. Each physics step measures the gap to the
 * enemy seat, and only a flip of `proxim` touches the stepper's time scale, so staying close does
 * not restart the effect.
 */
#include "battle/weapons/Weapon.h"

#include <algorithm>
#include <limits>

#include "battle/carts/Cart.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Flags.h"
#include "battle/carts/Piece.h"
#include "battle/physics/Physics2DSimulationManager.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider2D.h"

namespace battle::weapons {

void Weapon::Awake() {
  if (!piece) piece = object().Get<carts::Piece>();
  if (!stickPoint) stickPoint = object().Find("StickPoint");
}

float Weapon::DistanceToEnemySeat() const {
  // Infinity stands for "no enemy, no seat or no colliders": it never counts as near, and it ends
  // a proximity that was already on.
  float best = std::numeric_limits<float>::infinity();
  const carts::Cart* enemy = carts::FightContext::Of(scene()).enemy.Get();
  const carts::Piece* seat = enemy ? enemy->seat.Get() : nullptr;
  if (!seat) return best;
  for (auto* mine : object().GetAll<engine::physics::Collider2D>())
    for (auto* theirs : seat->object().GetAll<engine::physics::Collider2D>())
      best = std::min(best, mine->Distance(*theirs));
  return best;
}

void Weapon::FixedUpdate(float /*dt*/) {
  if (!carts::Flag(&core::config::FeatureConfiguration::slowmoProximity)) return;
  if (!piece || !piece->isPlayer) return;
  if (carts::FightContext::Of(scene()).State() != carts::GameState::play) return;
  auto* stepper = physics::Physics2DSimulationManager::Instance();
  const float d = DistanceToEnemySeat();
  // Two thresholds stop flicker at the border: 1.4 switches on, 1.8 then changes nothing, 2.1
  // switches off.
  if (!proxim && d < kNear) {
    proxim = true;
    if (stepper) stepper->SetTimeScale(kSlowScale, 0, kSlowSeconds);
    engine::base::Log::Info("Proximity Slowmo activated");
  } else if (proxim && d > kFar) {
    proxim = false;
    if (stepper) stepper->SetTimeScale(1, 0, 0);
    engine::base::Log::Info("Proximity Slowmo deactivated");
  }
}

}  // namespace battle::weapons
