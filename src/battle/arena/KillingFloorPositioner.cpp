/*
 * Places the floor object relative to the arena's killing plane at Start and publishes the plane's
 * height to shaders.
 */
#include "battle/arena/KillingFloorPositioner.h"

#include "battle/match/Arena.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace battle::arena {

using engine::base::Log;

void KillingFloorPositioner::Start() {
  // Set before the early returns, so that without an arena or plane shaders read kNoPlaneY, not an
  // earlier height.
  engine::render::ShaderGlobals::SetGlobalFloat("killingPlaneY", kNoPlaneY);
  const auto* arena = scene().FindComponent<match::Arena>();
  if (!arena) {
    Log::Info("KillingFloorPositioner: Arena not found in the scene.");
    return;
  }
  Log::Info("KillingFloorPositioner: Arena found in the scene.");
  if (!arena->killingPlane) {
    Log::Info("KillingFloorPositioner: Arena found but killingPlane is not set.");
    return;
  }
  Log::Info("KillingFloorPositioner: Arena and killingPlane found.");
  const float y = arena->killingPlane->transform.Position().y;
  const glm::vec3 p = transform().Position();
  transform().SetPosition({p.x, y - offsetY, p.z});
  // Shaders get the plane's own height, without offsetY.
  engine::render::ShaderGlobals::SetGlobalFloat("killingPlaneY", y);
}

}  // namespace battle::arena
