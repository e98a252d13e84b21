#pragma once
#include <glm/vec2.hpp>

#include "engine/tween/Transforms.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Image;
class Rect;
}  // namespace engine::ui

// Tweens of how an interface object is drawn, on its scene's Tweens with the object as their target: they
// end with it and are killed or completed by Tweens::Kill(object). Layouts never see them.
namespace engine::tween {

// The rect's zoom about its pivot (0 is nothing, 1 its own size).
Tween Zoom(ui::Rect& rect, float to, float seconds);
// The rect's drawn offset, in design units.
Tween Nudge(ui::Rect& rect, glm::vec2 to, float seconds);
// The image colour's alpha, leaving r, g and b to others.
Tween Fade(ui::Image& image, float alpha, float seconds);
// The image's rotation, in degrees clockwise.
Tween Turn(ui::Image& image, float degrees, float seconds);
// Kicks the rotation by `degrees` and springs back to exactly where it started.
Tween PunchTurn(ui::Image& image, float degrees, float seconds, PunchDef def = {});

}  // namespace engine::tween
