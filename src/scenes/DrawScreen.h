#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Rect.h"

namespace engine::anim {
class Animator;
}
namespace engine::render {
class ParticleSystem;
}
namespace engine::ui {
class Slider;
}
namespace core::ui {
class UIManager;
class Tutorial;
}  // namespace core::ui
namespace battle::match {
class LevelManager;
}

// The drawing screen's ink pots, the enemy's preview and the hints of the lessons.
namespace scenes {

struct InkPotWidgets {
  std::array<engine::scene::Ref<engine::ui::Slider>, 2> pots;
  engine::scene::Ref<engine::anim::Animator> noInk;  // plays "BuyMoreInk"
  engine::scene::Ref<engine::ui::Rect> attractor;    // follows the finger; the stream flies to it
  engine::scene::Ref<engine::render::ParticleSystem> stream;
};
// Two bars above the fight row; the drawing sets their widths and values.
InkPotWidgets BuildInkPots(engine::scene::Object& drawLayer);

// The placeholder the enemy's picture stands on, with the name pill beside it, under the top panel
// (design units from the screen's top left); what stands below the preview starts at kPreviewBottom.
inline constexpr float kPreviewTop = 146;
inline constexpr glm::vec2 kThumbSize{330, 260};
inline constexpr float kPreviewBottom = kPreviewTop + kThumbSize.y;
void BuildEnemyPreview(engine::scene::Object& drawLayer, core::ui::UIManager& ui);
// The world object that carries the enemy's picture, handed to the level, and what keeps it on the
// placeholder.
void BindEnemyThumb(engine::scene::Scene& scene, core::ui::UIManager& ui, battle::match::LevelManager& level);

// The hint objects of the drawing's, the garage's and the league's lessons, registered with the tutorial.
void BuildLessonHints(core::ui::UIManager& ui, core::ui::Tutorial& tutorial);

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

}  // namespace scenes
