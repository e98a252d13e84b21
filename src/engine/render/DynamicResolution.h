#pragma once
#include <glm/glm.hpp>

namespace engine::render {

// The share of each side of its viewport that a camera allowing dynamic resolution draws at; the result
// is stretched over the viewport, and the interface overlay keeps the full size. The host lowers it when
// frames run long, and a test tool sets it. Shared by every renderer; 1 until set.
class DynamicResolution {
 public:
  static constexpr float kMinScale = 0.25f;  // below this the world turns to mush

  // Kept within [kMinScale, 1]; a value that is not a number leaves the scale as it is.
  static void SetScale(float scale);
  static float Scale() { return scale_; }
  // The pixels a scaled camera draws for a viewport of `viewportPx`: at least one on each side.
  static glm::ivec2 Scaled(glm::ivec2 viewportPx);

 private:
  static inline float scale_ = 1;
};

}  // namespace engine::render
