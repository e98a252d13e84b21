/*
 * Projects a world point through the main camera, then scales both axes by the width ratio: 540
 * pixels across doubles them.
 */
#include "progression/ranking/FloatingPoint.h"

namespace progression::ranking {

glm::vec2 DesignPoint(glm::vec3 world) {
  auto* camera = engine::render::Camera::Main();
  const glm::vec2 px = engine::input::Input::Get().ScreenSize();
  if (!camera || px.x <= 0) return {540, 700};
  const glm::vec3 s = camera->WorldToScreen(world, glm::ivec2(px));
  return glm::vec2(s) * (1080.0f / px.x);
}

}  // namespace progression::ranking
