#include "engine/ui/Motion.h"

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

namespace {
template <class T, class C, class F>
tween::Tween On(C& component, F field, T to, float seconds) {
  scene::Object& o = component.object();
  return tween::Tweens::Of(o.scene())
      .To<T>([&component, field] { return component.*field; },
             [&component, field](T v) { component.*field = v; }, to, seconds)
      .SetTarget(o);
}
}  // namespace

tween::Tween Zoom(Rect& rect, float to, float seconds) { return On<float>(rect, &Rect::zoom, to, seconds); }

tween::Tween PunchZoom(Rect& rect, float punch, float seconds, tween::PunchDef def) {
  scene::Ref<Rect> ref(&rect);
  const float start = rect.zoom;
  return tween::Tweens::Of(rect.object().scene())
      .Number(0, 1, seconds,
              [ref, start, punch, def](float e) {
                if (ref) ref->zoom = start + punch * tween::PunchWave(e, def.vibrato, def.elasticity);
              })
      .SetEase(tween::Ease::linear)
      .SetTarget(rect.object());
}

tween::Tween Move(Rect& rect, glm::vec2 to, float seconds) {
  return On<glm::vec2>(rect, &Rect::position, to, seconds);
}

tween::Tween Width(Rect& rect, float to, float seconds) {
  scene::Object& o = rect.object();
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
