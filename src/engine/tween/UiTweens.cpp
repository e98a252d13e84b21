/*
 * Builds tweens for the fields of interface components. Most go through Of, which wraps a
 * component in a Ref, reads and writes one field through it, and registers the tween with the
 * scene's Tweens. PunchTurn builds its tweener by hand because it needs a custom shape.
 */
#include "engine/tween/UiTweens.h"

#include <memory>

#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine::tween {

namespace {
using scene::Ref;

// A value of a component reached through a reference, so that a setter outliving it does nothing.
template <class T, class C, class Get, class Set>
Tween Of(C& component, Get get, Set set, T to, float seconds) {
  Ref<C> ref(&component);
  Tweens& tweens = Tweens::Of(component.object().scene());
  // The target is the object, not the component, so killing by object finds the tween. If only the
  // component goes, the tween runs on and its setter does nothing.
  return tweens
      .To<T>([ref, get]() -> T { return ref ? get(*ref) : T{}; },
             [ref, set](T v) {
               if (ref) set(*ref, v);
             },
             to, seconds)
      .SetTarget(component.object());
}
}  // namespace

Tween Zoom(ui::Rect& rect, float to, float seconds) {
  return Of<float>(
      rect, [](ui::Rect& r) { return r.zoom; }, [](ui::Rect& r, float v) { r.zoom = v; }, to, seconds);
}

Tween Nudge(ui::Rect& rect, glm::vec2 to, float seconds) {
  return Of<glm::vec2>(
      rect, [](ui::Rect& r) { return r.offset; }, [](ui::Rect& r, glm::vec2 v) { r.offset = v; }, to,
      seconds);
}

Tween Fade(ui::Image& image, float alpha, float seconds) {
  return Of<float>(
      image, [](ui::Image& i) { return i.color.a; }, [](ui::Image& i, float v) { i.color.a = v; }, alpha,
      seconds);
}

Tween Turn(ui::Image& image, float degrees, float seconds) {
  return Of<float>(
      image, [](ui::Image& i) { return i.rotation; }, [](ui::Image& i, float v) { i.rotation = v; }, degrees,
      seconds);
}

Tween PunchTurn(ui::Image& image, float degrees, float seconds, PunchDef def) {
  Ref<ui::Image> ref(&image);
  // The end value of 0 is a placeholder: the shape below ignores it and works from the start
  // rotation, read when the tween begins.
  auto tweener = std::make_unique<ValueTweener<float>>([ref] { return ref ? ref->rotation : 0.0f; },
                                                       [ref](float v) {
                                                         if (ref) ref->rotation = v;
                                                       },
                                                       0.0f, seconds);
  // Linear easing hands PunchWave the plain progress, so the wave alone sets the motion.
  tweener->ease = Ease::linear;
  tweener->shape = [degrees, def](const float& start, const float&, float e) {
    return start + degrees * PunchWave(e, def.vibrato, def.elasticity);
  };
  return Tweens::Of(image.object().scene()).Add(std::move(tweener)).SetTarget(image.object());
}

}  // namespace engine::tween
