#include "battle/arena/LightPreset.h"

#include "core/services/AudioManager.h"
#include "engine/render/Environment.h"
#include "engine/scene/Object.h"

namespace battle::arena {

void LightPreset::Start() {
  ApplyPreset();
  if (auto* water = waterObject.Get()) water->SetActive(false);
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
    env.fog = look.fogEnd > look.fogStart;
    env.fogStart = look.fogStart;
    env.fogEnd = look.fogEnd;
  }
  // Off: the scene's own key light stays as it was.
  if (applyDirectionalLight) {
    env.lightDirection = look.light.direction;
    env.lightColor = look.light.color;
    env.ambientSky = look.light.ambientSky;
    env.ambientGround = look.light.ambientGround;
  }
  if (playAmbientSound && !look.ambientSoundname.empty())
    if (auto* audio = core::services::AudioManager::instance.Get()) audio->Play(look.ambientSoundname);
}

void LightPreset::EnableWaterObject() {
  if (auto* water = waterObject.Get()) water->SetActive(true);
}

}  // namespace battle::arena
