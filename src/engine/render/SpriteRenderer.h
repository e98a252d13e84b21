#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Component.h"

namespace engine::render {

// A textured quad in the object's x-y plane, centred on it. The image is a PNG or an SVG under the
// assets folder, loaded once per run (an SVG rasterised at rasterPx); one that fails to load draws as
// a plain quad of the colour, with one warning.
class SpriteRenderer : public scene::Comp<SpriteRenderer> {
 public:
  std::string image;              // "icons/coin.svg"
  glm::vec2 size{1, 1};           // world units, before the object's scale
  glm::vec4 color{1};             // multiplies the image
  glm::ivec2 rasterPx{256, 256};  // the pixel size an SVG is drawn at
  bool faceCamera = false;        // turn towards the camera instead of lying in the object's plane
};

}  // namespace engine::render
