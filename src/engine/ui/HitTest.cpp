#include "engine/ui/HitTest.h"

#include <array>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Traverse.h"

namespace engine::ui {

namespace {
Control* OwnerOf(scene::Object& object) {
  for (scene::Object* o = &object; o; o = o->parent())
    for (Control* c : o->GetAll<Control>())
      if (c->enabled()) return c;
  return nullptr;
}

// Candidate pixels of a control: the centre, then four points halfway to the corners.
std::array<glm::vec2, 5> Samples(const Box& px) {
  const glm::vec2 c = px.Center();
  const glm::vec2 q = px.Size() * 0.25f;
  return {c, c + glm::vec2(-q.x, -q.y), c + glm::vec2(q.x, -q.y), c + glm::vec2(-q.x, q.y), c + q};
}

std::vector<scene::Scene*> One(scene::Scene& s) { return {&s}; }
}  // namespace

Hit Raycast(const std::vector<scene::Scene*>& scenes, glm::vec2 pixel) {
  Hit hit;
  WalkInterface(scenes, [&](scene::Object& object, const Inherited& state) {
    if (!state.blocksRaycasts) return;
    const Rect* rect = object.Get<Rect>();
    if (!rect) return;
    const glm::vec2 p = pixel / rect->scale();
    if (!rect->box().Contains(p) || !state.clip.Contains(p)) return;
    for (Graphic* g : object.GetAll<Graphic>())
      if (g->enabled() && g->raycastTarget) hit.target = g;
  });
  if (hit.target) hit.control = OwnerOf(hit.target->object());
  return hit;
}

Control* HitTest(const std::vector<scene::Scene*>& scenes, glm::vec2 pixel) {
  Layout(scenes, input::Input::Get().ScreenSize());
  return Raycast(scenes, pixel).control;
}

Control* HitTest(scene::Scene& scene, glm::vec2 pixel) { return HitTest(One(scene), pixel); }

namespace {
std::vector<std::pair<Control*, glm::vec2>> Reachable(const std::vector<scene::Scene*>& scenes) {
  Layout(scenes, input::Input::Get().ScreenSize());
  std::vector<Control*> candidates;
  WalkInterface(scenes, [&](scene::Object& object, const Inherited&) {
    for (Control* c : object.GetAll<Control>())
      if (c->Tappable() && c->IsInteractable() && c->rect()) candidates.push_back(c);
  });
  std::vector<std::pair<Control*, glm::vec2>> out;
  for (Control* c : candidates) {
    for (glm::vec2 p : Samples(c->rect()->PixelBox())) {
      if (Raycast(scenes, p).control == c) {
        out.emplace_back(c, p);
        break;
      }
    }
  }
  return out;
}
}  // namespace

std::vector<std::string> TappableControls(const std::vector<scene::Scene*>& scenes) {
  std::vector<std::string> names;
  for (auto& [control, pixel] : Reachable(scenes)) names.push_back(control->object().name);
  return names;
}

std::vector<std::string> TappableControls(scene::Scene& scene) { return TappableControls(One(scene)); }

bool TapPoint(const std::vector<scene::Scene*>& scenes, const std::string& name, glm::vec2& pixel) {
  for (auto& [control, p] : Reachable(scenes)) {
    if (control->object().name == name) {
      pixel = p;
      return true;
    }
  }
  return false;
}

}  // namespace engine::ui
