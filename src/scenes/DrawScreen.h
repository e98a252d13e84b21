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

}  // namespace scenes
