/*
 * Writes one look into the scene's shared environment and holds that look's water back until the
 * fight starts. Awake records the scene's own light before Start applies anything, so a look
 * without a light of its own can bring that light back. ApplyPreset can run twice for one preset,
 * from VisualPresetManager and from Start, so its steps must bear repeating.
 */
#include "battle/arena/LightPreset.h"

#include "core/config/FeatureManager.h"
#include "core/controller/GameController.h"
#include "core/services/AudioManager.h"
#include "engine/render/Environment.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace battle::arena {

namespace {

// The scene's own key light, kept from before the first preset woke.
struct MainLight : engine::scene::SceneService {
  // Copies the values, since SetLight later writes over the same environment fields.
  explicit MainLight(engine::scene::Scene& scene) {
    const auto& env = engine::render::Environment::Of(scene);
    light = {env.lightDirection, env.lightColor, env.ambientSky, env.ambientGround};
  }
  LightLook light;
};

void SetLight(engine::render::Environment& env, const LightLook& light) {
  env.lightDirection = light.direction;
  env.lightColor = light.color;
  env.ambientSky = light.ambientSky;
  env.ambientGround = light.ambientGround;
}

}  // namespace

void LightPreset::Awake() { scene().Service<MainLight>(); }

void LightPreset::Start() {
  ApplyPreset();
  if (auto* water = waterObject.Get()) water->SetActive(false);
  if (auto* gc = core::controller::GameController::Inst())
    Listen(gc->OnFightStart, [this] {
      // The water need not lie under its preset: only the shown preset's comes up.
      if (object().ActiveInHierarchy()) EnableWaterObject();
    });
}

void LightPreset::ApplyPreset() {
  auto& env = engine::render::Environment::Of(scene());
  if (applySkybox) {
    env.skyTop = look.skyTop;
    env.skyHorizon = look.skyHorizon;
    env.skyBottom = look.skyBottom;
  }
  if (applyFogColor) env.fogColor = look.fogColor;
  if (applyFogDistanceSettings) {
    // A range that is empty or reversed turns the fog off: 25 to 90 shows fog, 0 to 0 does not.
    env.fog = look.fogEnd > look.fogStart;
    env.fogStart = look.fogStart;
    env.fogEnd = look.fogEnd;
  }
  // Light is written on either path, unlike sky and fog, which stay as they were when their switch
  // is off. Otherwise the light of the look applied before would remain.
  SetLight(env, applyDirectionalLight ? look.light : scene().Service<MainLight>().light);
  const auto* config = core::config::FeatureManager::Config();
  // With no configuration the ambience stays silent.
  const bool ambient = config && static_cast<bool>(config->ambientSound);
  if (ambient && !look.ambientSoundname.empty())
    if (auto* audio = core::services::AudioManager::instance.Get()) audio->Play(look.ambientSoundname);
}

void LightPreset::EnableWaterObject() {
  if (auto* water = waterObject.Get()) water->SetActive(true);
}

}  // namespace battle::arena
