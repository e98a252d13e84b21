/*
 * Start checks the moddedPhysics feature and hands the remote PhysicsConfig to Apply, which copies
 * it value by value into the World2D settings and the frame clock. Each value is judged alone, so
 * one refused value does not hold back the others.
 */
#include "battle/arena/ABtestPhysicsSettings.h"

#include "battle/physics/Physics2DSimulationManager.h"
#include "core/config/FeatureManager.h"
#include "core/config/RemoteConfigs.h"
#include "core/config/RemoteConfigsLoader.h"
#include "engine/base/Log.h"
#include "engine/physics/World2D.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace battle::arena {

float AcceptedGravityY(float gravityY) {
  constexpr float kEarth = -9.81f;
  // NaN fails this test as well and so ends in the -9.81 fallback; 0 passes and gives a weightless
  // world.
  if (gravityY <= 0) return gravityY;
  engine::base::Log::Warning("PhysicsConfig gravityY {} pulls up; keeping {} m/s²", gravityY, kEarth);
  return kEarth;
}

void ABtestPhysicsSettings::Start() {
  const auto* features = core::config::FeatureManager::Config();
  if (!features || !features->moddedPhysics) return;
  Apply(core::config::RemoteConfigsLoader::Get<core::config::PhysicsConfig>());
}

// The step is checked last, so a false result still leaves the new gravity, iterations and caps in
// force.
bool ABtestPhysicsSettings::Apply(const core::config::PhysicsConfig& c) {
  auto& settings = scene().Service<engine::physics::World2D>().settings;
  settings.gravity = {0, AcceptedGravityY(c.gravityY)};
  // A solver pass of none, or a speed cap of nothing, leaves bodies that never settle or never move:
  // such a value is refused and the world keeps its own.
  auto take = [](auto given, auto& kept, const char* name) {
    if (given > 0) {
      kept = given;
      return;
    }
    engine::base::Log::Warning("PhysicsConfig {} {} is not above 0; keeping {}", name, given, kept);
  };
  take(c.VelocityIterations, settings.velocityIterations, "VelocityIterations");
  take(c.PositionIterations, settings.positionIterations, "PositionIterations");
  take(c.MaxTranslationSpeed, settings.maxTranslationPerStep, "MaxTranslationSpeed");
  take(c.MaxRotationSpeed, settings.maxRotationPerStep, "MaxRotationSpeed");
  // Written as a negated > so that NaN is refused along with 0 and negatives.
  if (!(c.fixedTimestep > 0)) {
    engine::base::Log::Warning("PhysicsConfig fixedTimestep {} is not above 0; keeping {} s", c.fixedTimestep,
                               engine::time::Frame().fixedDeltaTime);
    return false;
  }
  // The frame clock and the physics stepper each hold a step length and must agree; without a
  // stepper instance only the clock is set.
  engine::time::Frame().fixedDeltaTime = c.fixedTimestep;
  if (auto* stepper = physics::Physics2DSimulationManager::Instance()) stepper->fixedStep = c.fixedTimestep;
  return true;
}

}  // namespace battle::arena
