#pragma once
#include <optional>

#include <glm/glm.hpp>

namespace engine::ui {
class Canvas;
}

namespace battle::weapons {

// Where the main camera shows a world point, in the canvas' design units from its top left; none without
// a camera, a laid-out canvas, or when the point is behind the camera.
std::optional<glm::vec2> ScreenPoint(const engine::ui::Canvas& canvas, glm::vec3 world);

}  // namespace battle::weapons
