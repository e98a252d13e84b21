/*
 * Publishes weapon counters by name. Each watch holds a function that captures nothing and sums
 * over the components of whichever scene is active when it runs, so the watches stay valid across
 * scene changes.
 */
#include "battle/weapons/WeaponWatches.h"

#include <functional>
#include <vector>

#include "battle/weapons/CannonLauncherScript.h"
#include "battle/weapons/Jet.h"
#include "battle/weapons/PowerUpCard.h"
#include "battle/weapons/RailgunScript.h"
#include "battle/weapons/Sprint2Controller.h"
#include "engine/base/Watch.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace battle::weapons {

namespace {

using engine::base::Watch;

// Adds up what `of` gives for each component of type T, or returns 0 when no scene is active, as
// `Active()` is reached only after that check.
template <class T>
double Sum(const std::function<double(const T&)>& of) {
  auto& engine = engine::scene::Engine::Get();
  if (!engine.HasActive()) return 0;
  double total = 0;
  for (const T* c : engine.Active().FindComponents<T>(true)) total += of(*c);
  return total;
}

}  // namespace

void RegisterWeaponWatches() {
  static auto& watches = *new std::vector<Watch::Handle>;  // kept past static destruction
  // `Sprint2Controller::Awake` calls this each time such a controller wakes, so later calls must
  // not register the names again.
  if (!watches.empty()) return;
  watches.push_back(Watch::Number("weapons.shots", [] {
    return Sum<CannonLauncherScript>([](const auto& l) { return l.enemy ? 0.0 : l.shots; }) +
           Sum<RailgunScript>([](const auto& r) { return r.enemy ? 0.0 : r.shots; });
  }));
  watches.push_back(Watch::Number(
      "weapons.jets", [] { return Sum<Jet>([](const auto& j) { return j.isActive ? 1.0 : 0.0; }); }));
  watches.push_back(Watch::Number("weapons.boosts", [] {
    return Sum<Sprint2Controller>([](const auto& b) { return static_cast<double>(b.started); });
  }));
  watches.push_back(Watch::Number("weapons.powerUp", [] {
    return Sum<PowerUpCard>([](const auto& c) { return c.isUsed ? 1.0 : 0.0; });
  }));
}

}  // namespace battle::weapons
