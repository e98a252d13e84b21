/*
 * Projects a world point to screen pixels through the main camera, then divides by the canvas
 * scale to get the canvas' design units.
 */
#include "battle/weapons/ScreenPoint.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace battle::weapons {

std::optional<glm::vec2> ScreenPoint(const engine::ui::Canvas& canvas, glm::vec3 world) {
  auto* camera = engine::render::Camera::Main();
  // The scale is the divisor at the end.
  if (!camera || canvas.scale() <= 0) return std::nullopt;
  const glm::vec2 screen = engine::input::Input::Get().ScreenSize();
  const glm::vec3 px = camera->WorldToScreen(world, glm::ivec2(screen));
  if (px.z < 0) return std::nullopt;
  return glm::vec2(px) / canvas.scale();
}

}  // namespace battle::weapons
