/*
 * Draws a random sky once at start and hands it out in two forms: the raw tints, horizon sharpness
 * and height go to shader globals, while a paler gradient made by SkyOf goes to the scene's
 * environment. Fog, water material and camera follow, because the fog needs both the drawn tint
 * and the finished gradient.
 */
#include "battle/arena/LevelLightingSettings.h"

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace battle::arena {

using engine::render::ShaderGlobals;

Skybox LevelLightingSettings::SkyOf(glm::vec3 tint1, glm::vec3 tint2, const Skybox& base) {
  // Lifting leaves a channel between 0.55 and 1. A drawn 0 becomes 0.55, and with base.top red at
  // 0.36 the top gets 0.4 * 0.36 + 0.6 * 0.55 = 0.474.
  const auto lift = [](glm::vec3 c) { return glm::mix(c, glm::vec3(1), kSkyLift); };
  return {.top = glm::mix(base.top, lift(tint1), 0.6f),
          .horizon = glm::mix(base.horizon, lift(tint2), 0.5f),
          .bottom = glm::mix(base.bottom, glm::vec3(1), 0.5f)};
}

void LevelLightingSettings::Start() {
  auto& random = engine::base::Random::Cosmetic();
  // The small addition keeps the upper end above the lower when both are equal, as in the default
  // sharpness of 1 to 1.
  const auto between = [&random](glm::vec2 range) { return random.Range(range.x, range.y + 1e-6f); };
  ShaderGlobals::SetGlobalFloat("sharpnessFinal", between(sharpnessRange));
  ShaderGlobals::SetGlobalFloat("yoffsetFinal", between(yOffsetRange));
  glm::vec3 tint1, tint2;
  for (int i = 0; i < 3; ++i) tint1[i] = random.Value();
  for (int i = 0; i < 3; ++i) tint2[i] = random.Value();
  ShaderGlobals::SetGlobalFloat("redComponent1", tint1.r);
  ShaderGlobals::SetGlobalFloat("greenComponent1", tint1.g);
  ShaderGlobals::SetGlobalFloat("blueComponent1", tint1.b);
  ShaderGlobals::SetGlobalFloat("redComponent2", tint2.r);
  ShaderGlobals::SetGlobalFloat("greenComponent2", tint2.g);
  ShaderGlobals::SetGlobalFloat("blueComponent2", tint2.b);
  const Skybox sky = SkyOf(tint1, tint2, randomSkybox);
  sky.ApplyTo(scene());
  auto& env = engine::render::Environment::Of(scene());
  if (fogSwitch) {
    fogColor = glm::vec4(tint1, 0);
    env.fogColor = sky.horizon;  // the fog meets the sky's horizon band, as the tint drawn there
  }
  if (waterPlane) rend = waterPlane->Get<engine::render::MeshRenderer>();
  // Without fogSwitch the water takes fogColor as it was set on the component.
  if (auto* r = rend.Get()) r->material.SetVector("_Color0", fogColor);
  if (!mainCam) mainCam = engine::render::Camera::Main();
  if (auto* cam = mainCam.Get()) cam->clear = engine::render::Camera::Clear::sky;
}

}  // namespace battle::arena
