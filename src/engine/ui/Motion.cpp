/*
 * Builds tweens that drive single fields of Rect, Group and Image through the scene's Tweens. Most
 * go through one of two helpers: On moves a field from its present value to a target, and PunchOn
 * swings it around a value taken at the call. The tweens write plain fields and compute no boxes
 * themselves, so a changed Rect field reaches box() or frame() at the next Resolve.
 */
#include "engine/ui/Motion.h"

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

namespace {
// T is the type that is tweened and may differ from the field's own: the tints below run a Color
// field as glm::vec4. The callbacks refer to the component directly, so it must outlive the tween.
template <class T, class C, class F>
tween::Tween On(C& component, F field, T to, float seconds) {
  scene::Object& o = component.object();
  return tween::Tweens::Of(o.scene())
      .To<T>([&component, field] { return component.*field; },
             [&component, field](T v) { component.*field = v; }, to, seconds)
      .SetTarget(o);
}

// Kicks a float field by `punch` and springs back to exactly its value at the call.
template <class C>
tween::Tween PunchOn(C& component, float C::*field, float punch, float seconds, tween::PunchDef def) {
  scene::Ref<C> ref(&component);
  const float start = component.*field;
  return tween::Tweens::Of(component.object().scene())
      .Number(0, 1, seconds,
              [ref, field, start, punch, def](float e) {
                // Writes start plus the wave, not a change to the present value, so steps do not
                // add up and a wave of 0 gives exactly start.
                if (ref) ref.Get()->*field = start + punch * tween::PunchWave(e, def.vibrato, def.elasticity);
              })
      .SetEase(tween::Ease::linear)
      .SetTarget(component.object());
}
}  // namespace

tween::Tween ScaleTo(scene::Object& o, float to, float seconds) {
  if (auto* rect = o.Get<Rect>()) return Zoom(*rect, to, seconds);
  return tween::Scale(o.transform, to, seconds);
}

// Chooses the field as ScaleTo does, but writes it at once. It does not stop a running tween,
// which would overwrite the value at its next step.
void SetScale(scene::Object& o, float scale) {
  if (auto* rect = o.Get<Rect>())
    rect->zoom = scale;
  else
    o.transform.localScale = glm::vec3(scale);
}

tween::Tween Zoom(Rect& rect, float to, float seconds) { return On<float>(rect, &Rect::zoom, to, seconds); }

tween::Tween PunchZoom(Rect& rect, float punch, float seconds, tween::PunchDef def) {
  return PunchOn(rect, &Rect::zoom, punch, seconds, def);
}

tween::Tween Nudge(Rect& rect, glm::vec2 to, float seconds) {
  return On<glm::vec2>(rect, &Rect::offset, to, seconds);
}

// Touches only color.a, so r, g and b can change meanwhile. Tint writes alpha as well, so the two
// should not run on one image together.
tween::Tween Fade(Image& image, float alpha, float seconds) {
  scene::Ref<Image> ref(&image);
  return tween::Tweens::Of(image.object().scene())
      .To<float>([ref] { return ref ? ref->color.a : 0.0f; },
                 [ref](float v) {
                   if (ref) ref->color.a = v;
                 },
                 alpha, seconds)
      .SetTarget(image.object());
}

tween::Tween Turn(Image& image, float degrees, float seconds) {
  return On<float>(image, &Image::rotation, degrees, seconds);
}

tween::Tween PunchTurn(Image& image, float degrees, float seconds, tween::PunchDef def) {
  return PunchOn(image, &Image::rotation, degrees, seconds, def);
}

// Suits objects whose position no layout sets: ListView, for one, writes the position of its shown
// rows at every layout, which would undo this. Nudge drives offset instead, which it leaves alone.
tween::Tween Move(Rect& rect, glm::vec2 to, float seconds) {
  return On<glm::vec2>(rect, &Rect::position, to, seconds);
}

tween::Tween Width(Rect& rect, float to, float seconds) {
  scene::Object& o = rect.object();
  // A member pointer cannot name size.x inside size, so this has its own callbacks instead of
  // using On.
  return tween::Tweens::Of(o.scene())
      .To<float>([&rect] { return rect.size.x; }, [&rect](float v) { rect.size.x = v; }, to, seconds)
      .SetTarget(o);
}

tween::Tween Fade(Group& group, float to, float seconds) {
  return On<float>(group, &Group::alpha, to, seconds);
}

tween::Tween Tint(Image& image, Color to, float seconds) {
  return On<glm::vec4>(image, &Image::color, to, seconds);
}

tween::Tween TintOutline(Image& image, Color to, float seconds) {
  return On<glm::vec4>(image, &Image::outlineColor, to, seconds);
}

tween::Tween TintEdge(Image& image, Color to, float seconds) {
  return On<glm::vec4>(image, &Image::edgeColor, to, seconds);
}

}  // namespace engine::ui
