/*
 * Keeps the shared resolution scale and applies it to viewport sizes.
 */
#include "engine/render/DynamicResolution.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

void DynamicResolution::SetScale(float scale) {
  // The clamp below would let NaN through.
  if (std::isnan(scale)) return;
  scale_ = std::clamp(scale, kMinScale, 1.0f);
}

glm::ivec2 DynamicResolution::Scaled(glm::ivec2 viewportPx) {
  return glm::max(glm::ivec2(glm::round(glm::vec2(viewportPx) * scale_)), glm::ivec2(1));
}

}  // namespace engine::render
