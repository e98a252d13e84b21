/*
 * Finds what lies under a pixel and which controls a tap can reach. Targets lists the raycast
 * targets back to front as the last layout placed them; TopAt searches that list from its end and
 * climbs from the graphic it finds to the control that owns it. Raycast uses the layout as it
 * stands, while the other public functions lay the scenes out first. Reachable tries sample points
 * on each control, and TappableControls, TapPoint and InertCover build on its answer.
 */
#include "engine/ui/HitTest.h"

#include <algorithm>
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
// Stops at the nearest enabled control even if it is not interactable, so a press on an inert
// button does not pass to a control above it in the tree. Callers check interactability
// themselves.
Control* OwnerOf(scene::Object& object) {
  for (scene::Object* o = &object; o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* control = dynamic_cast<Control*>(c.get());
          control && control->enabled() && !control->IsDestroyed())
        return control;
  return nullptr;
}

// A raycast target as the last layout placed it, in pixels and cut to its clip.
struct Target {
  Box area;
  Graphic* graphic;
};

// Back to front.
std::vector<Target> Targets(const std::vector<scene::Scene*>& scenes) {
  std::vector<Target> out;
  WalkInterface(scenes, [&](scene::Object& object, const Inherited& state) {
    if (!state.blocksRaycasts) return;
    const Rect* rect = object.Get<Rect>();
    if (!rect) return;
    // The clip is applied in canvas units, before scaling to pixels, so a part scrolled out of its
    // clip cannot be hit.
    const Box area = rect->CanvasBox().Intersect(state.clip).Scaled(rect->scale());
    if (area.Empty()) return;
    for (const auto& c : object.components())
      if (auto* g = dynamic_cast<Graphic*>(c.get());
          g && g->enabled() && !g->IsDestroyed() && g->raycastTarget)
        out.push_back({area, g});
  });
  return out;
}

// The topmost graphic alone decides. If no control owns it, the hit has a target but a null
// control, and nothing beneath it is tried.
Hit TopAt(const std::vector<Target>& targets, glm::vec2 pixel) {
  for (auto it = targets.rbegin(); it != targets.rend(); ++it)
    if (it->area.Contains(pixel)) return {it->graphic, OwnerOf(it->graphic->object())};
  return {};
}

// Candidate pixels of a control: the centre, then four points halfway to the corners.
std::array<glm::vec2, 5> Samples(const Box& px) {
  // A box of 100 by 40 at the origin gives (50, 20), then (25, 10), (75, 10), (25, 30) and (75,
  // 30).
  const glm::vec2 c = px.Center();
  const glm::vec2 q = px.Size() * 0.25f;
  return {c, c + glm::vec2(-q.x, -q.y), c + glm::vec2(q.x, -q.y), c + glm::vec2(-q.x, q.y), c + q};
}

std::vector<scene::Scene*> One(scene::Scene& s) { return {&s}; }

std::vector<std::pair<Control*, glm::vec2>> Reachable(const std::vector<scene::Scene*>& scenes) {
  Layout(scenes, input::Input::Get().ScreenSize());
  const std::vector<Target> targets = Targets(scenes);
  std::vector<Control*> candidates;
  WalkInterface(scenes, [&](scene::Object& object, const Inherited&) {
    for (const auto& c : object.components())
      if (auto* control = dynamic_cast<Control*>(c.get());
          control && control->Tappable() && control->IsInteractable() && control->rect())
        candidates.push_back(control);
  });
  std::vector<std::pair<Control*, glm::vec2>> out;
  for (Control* c : candidates) {
    // The first sample that the control wins becomes its tap point, so the centre is preferred. A
    // control covered at all five points counts as out of reach, even if an edge of it still
    // shows.
    for (glm::vec2 p : Samples(c->rect()->PixelBox())) {
      if (TopAt(targets, p).control == c) {
        out.emplace_back(c, p);
        break;
      }
    }
  }
  return out;
}
// The object under a canvas that holds this one: its layer.
const scene::Object* LayerOf(const scene::Object& object) {
  // Climbing stops below the nearest canvas above the object; with no canvas above, the result is
  // the root.
  const scene::Object* o = &object;
  while (o->parent() && !o->parent()->Get<Canvas>()) o = o->parent();
  return o;
}

bool Within(const scene::Object& object, const scene::Object& ancestor) {
  for (const scene::Object* o = &object; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}
}  // namespace

// Returns the name of a layer that shows on top over at least nine tenths of the screen while no
// reachable control lies inside it, or an empty string if there is none.
std::string InertCover(const std::vector<scene::Scene*>& scenes) {
  const auto reachable = Reachable(scenes);  // lays the scenes out first
  struct Drawn {
    Box area;
    const scene::Object* layer;
  };
  std::vector<Drawn> drawn;  // back to front
  WalkInterface(scenes, [&](scene::Object& object, const Inherited& state) {
    const Rect* rect = object.Get<Rect>();
    if (!rect || !state.canvas) return;
    // One visible graphic is enough to enter an object, whether or not it takes the pointer. A
    // colour alpha of 0.2 under an inherited 0.2 gives 0.04 and counts as invisible.
    for (const auto& c : object.components())
      if (auto* g = dynamic_cast<Graphic*>(c.get());
          g && g->enabled() && !g->IsDestroyed() && g->color.a * state.alpha > 0.05f) {
        const Box area = rect->CanvasBox().Intersect(state.clip).Scaled(rect->scale());
        if (!area.Empty()) drawn.push_back({area, LayerOf(object)});
        break;
      }
  });
  // Which layer shows on top at each point of a grid over the screen.
  constexpr int kColumns = 9, kRows = 16;
  const glm::vec2 screen = input::Input::Get().ScreenSize();
  std::vector<const scene::Object*> tops;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      // The half puts each point in the middle of its grid cell: on a screen 900 pixels wide the
      // columns fall at 50, 150 and so on to 850.
      const glm::vec2 p{(column + 0.5f) / kColumns * screen.x, (row + 0.5f) / kRows * screen.y};
      for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (it->area.Contains(p)) {
          tops.push_back(it->layer);
          break;
        }
    }
  for (const scene::Object* layer : tops) {
    const auto covered = std::count(tops.begin(), tops.end(), layer);
    // Of 144 points a layer needs 130. Points where nothing is drawn are not in `tops` but still
    // count in the 144. Only one layer can pass, so the first that does settles the answer.
    if (covered * 10 < kColumns * kRows * 9) continue;  // under nine tenths of the screen
    const bool answers = std::any_of(reachable.begin(), reachable.end(),
                                     [&](const auto& r) { return Within(r.first->object(), *layer); });
    return answers ? std::string() : layer->name;
  }
  return {};
}

// Needs a layout made beforehand; after objects move, the old boxes are tested until the next one.
Hit Raycast(const std::vector<scene::Scene*>& scenes, glm::vec2 pixel) {
  return TopAt(Targets(scenes), pixel);
}

Control* HitTest(const std::vector<scene::Scene*>& scenes, glm::vec2 pixel) {
  Layout(scenes, input::Input::Get().ScreenSize());
  return Raycast(scenes, pixel).control;
}

Control* HitTest(scene::Scene& scene, glm::vec2 pixel) { return HitTest(One(scene), pixel); }

std::vector<std::string> TappableControls(const std::vector<scene::Scene*>& scenes) {
  std::vector<std::string> names;
  // Controls that share a name are listed once each, so names can repeat.
  for (auto& [control, pixel] : Reachable(scenes)) names.push_back(control->object().name);
  return names;
}

std::vector<std::string> TappableControls(scene::Scene& scene) { return TappableControls(One(scene)); }

// The first reachable control of that name wins; `pixel` is left untouched when there is none.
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
