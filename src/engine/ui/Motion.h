#pragma once
#include <glm/vec2.hpp>

#include "engine/tween/Transforms.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"

namespace engine::ui {

class Rect;
class Group;
class Image;

// Tweens of the interface's own fields: an interface object is drawn from its Rect, not from its
// transform. Each has the object as its target, so it ends with the object and is stopped by
// Tweens::Kill(object). The start value is read when the tween starts, after any delay.

// The uniform scale an object is drawn at: an interface object's Rect::zoom (the interface draws from its
// Rect, never from its transform), any other object's transform scale.
tween::Tween ScaleTo(scene::Object& o, float to, float seconds);
void SetScale(scene::Object& o, float scale);
// Rect::zoom, about the pivot: the object and everything under it, as drawn and hit-tested.
tween::Tween Zoom(Rect& rect, float to, float seconds);
// Kicks Rect::zoom toward its start + punch and springs back to exactly the start.
tween::Tween PunchZoom(Rect& rect, float punch, float seconds, tween::PunchDef def = {});
// Rect::offset, the drawn displacement that layouts leave alone, in design units.
tween::Tween Nudge(Rect& rect, glm::vec2 to, float seconds);
// Rect::position, in design units from the anchored point.
tween::Tween Move(Rect& rect, glm::vec2 to, float seconds);
// Rect::size.x alone, for a picture that turns about the vertical axis.
tween::Tween Width(Rect& rect, float to, float seconds);
// Group::alpha.
tween::Tween Fade(Group& group, float to, float seconds);
// Image::color's alpha alone, leaving r, g and b to others.
tween::Tween Fade(Image& image, float alpha, float seconds);
// Image::rotation, in degrees clockwise.
tween::Tween Turn(Image& image, float degrees, float seconds);
// Kicks Image::rotation by `degrees` and springs back to exactly where it started.
tween::Tween PunchTurn(Image& image, float degrees, float seconds, tween::PunchDef def = {});
// Image::color (alpha included).
tween::Tween Tint(Image& image, Color to, float seconds);
// Image::outlineColor.
tween::Tween TintOutline(Image& image, Color to, float seconds);
// Image::edgeColor, the darker lower edge.
tween::Tween TintEdge(Image& image, Color to, float seconds);

}  // namespace engine::ui
