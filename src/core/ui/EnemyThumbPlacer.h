#pragma once
#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"

namespace core::ui {

// Where the picture goes: scaled about its own origin so that `local` (its bounds at scale 1, relative
// to its origin, world units) fits inside `box` (world units) and stands centred on it.
struct PictureFit {
  glm::vec3 position{0};
  float scale = 1;
};
PictureFit FitPicture(glm::vec2 boxMin, glm::vec2 boxMax, glm::vec2 localMin, glm::vec2 localMax);

// Keeps the enemy's picture on its placeholder every frame after the others: placed again when the
// placeholder moved (a sliding screen) or the picture changed, and hidden while the placeholder is.
class EnemyThumbPlacer : public engine::scene::Comp<EnemyThumbPlacer> {
 public:
  engine::scene::Ref<engine::scene::Object> thumb;  // a root of the world
  engine::scene::Ref<engine::ui::Rect> placeholder;
  float margin = 12;  // design units kept free inside the placeholder

  void LateUpdate(float dt) override;

 private:
  glm::vec2 placedAt_{-1e9f};  // the placeholder's pixel centre at the last placing
  size_t pictureParts_ = 0;    // the picture's children at the last placing
};

}  // namespace core::ui
