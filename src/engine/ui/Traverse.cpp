/*
 * Walks each canvas's object tree depth first, parents before children, handing the visitor every
 * active object with the state gathered from above. An inactive object ends the walk of its
 * branch.
 */
#include "engine/ui/Traverse.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

namespace {
using Visit = std::function<void(scene::Object&, const Inherited&)>;

Inherited Apply(scene::Object& object, Inherited state) {
  for (const auto& c : object.components()) {
    auto* g = dynamic_cast<Group*>(c.get());
    if (!g || !g->enabled() || g->IsDestroyed()) continue;
    // Alphas multiply down the tree, so 0.5 inside 0.5 gives 0.25, whereas a flag once off stays
    // off for everything below.
    state.alpha *= g->alpha;
    state.interactable = state.interactable && g->interactable;
    state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
  }
  return state;
}

void WalkObject(scene::Object& object, const Inherited& above, const Visit& visit) {
  if (!object.activeSelf()) return;
  const Inherited state = Apply(object, above);
  visit(object, state);
  // The scroll view itself was visited with the clip from above; only its children are cut to its
  // box.
  Inherited below = state;
  if (auto* scroll = object.Get<ScrollView>(); scroll && scroll->clip)
    if (Rect* rect = object.Get<Rect>()) below.clip = below.clip.Intersect(rect->CanvasBox());
  for (size_t i = 0; i < object.children().size(); ++i) WalkObject(*object.children()[i], below, visit);
}
}  // namespace

void WalkInterface(const std::vector<scene::Scene*>& scenes, const Visit& visit) {
  for (Canvas* canvas : CanvasesOf(scenes)) {
    Inherited root;
    root.canvas = canvas;
    root.clip = canvas->box();
    WalkObject(canvas->object(), root, visit);
  }
}

}  // namespace engine::ui
