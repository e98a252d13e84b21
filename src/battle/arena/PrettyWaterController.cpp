/*
 * Switches a scene to the newer water and sky as it wakes, and gives other code Skybox::ApplyTo
 * for setting a gradient. LightPreset writes the same three sky fields, so whichever runs last
 * decides the sky.
 */
#include "battle/arena/PrettyWaterController.h"

#include "core/config/FeatureManager.h"
#include "engine/render/Environment.h"

namespace battle::arena {

void Skybox::ApplyTo(engine::scene::Scene& scene) const {
  auto& env = engine::render::Environment::Of(scene);
  env.skyTop = top;
  env.skyHorizon = horizon;
  env.skyBottom = bottom;
}

void PrettyWaterController::Awake() {
  // With no configuration at all the newer look stands.
  if (const auto* config = core::config::FeatureManager::Config(); config && !config->waterAndSky) return;
  // Each reference is tested by itself, so a scene may leave some of them unset.
  if (lightManager) lightManager->SetActive(false);
  defaultSkybox.ApplyTo(scene());
  if (oldWater) oldWater->SetActive(false);
  if (newWater) newWater->SetActive(true);
  if (clouds) clouds->SetActive(true);
}

}  // namespace battle::arena
