#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layouter.h"

namespace engine::ui {

namespace {
void LayoutObject(scene::Object& object, const Box& parent, const Frame& frame,
                  const LayoutContext& context) {
  if (!object.activeSelf()) return;
  Box box = parent;
  Frame inner = frame;
  if (Rect* rect = object.Get<Rect>()) {
    rect->Resolve(parent, context.scale, frame);
    // Indexed: a layouter may add components elsewhere, never here.
    for (size_t i = 0; i < object.components().size(); ++i) {
      scene::Component& c = *object.components()[i];
      if (!c.enabled() || c.IsDestroyed()) continue;
      if (auto* layouter = dynamic_cast<Layouter*>(&c)) layouter->Arrange(*rect, context);
      if (auto* settler = dynamic_cast<Settler*>(&c); settler && context.settlers)
        context.settlers->emplace_back(settler, rect);
    }
    box = rect->box();
    inner = rect->frame();
  }
  // Arrange may add children (a list's rows), so index rather than iterate.
  for (size_t i = 0; i < object.children().size(); ++i)
    LayoutObject(*object.children()[i], box, inner, context);
}
}  // namespace

void Canvas::Layout(glm::vec2 screenPixels) {
  scale_ = std::min(screenPixels.x / referenceSize.x, screenPixels.y / referenceSize.y);
  if (!(scale_ > 0)) scale_ = 1;  // a minimised window: keep the last sensible layout size
  designSize_ = screenPixels / scale_;
  scene::Object& root = object();
  if (Rect* rect = root.Get<Rect>()) {
    rect->Fill();
    rect->Resolve(box(), scale_);
  }
  // A box that fits its content is measured by its parent before it fits itself; such a change is laid
  // out again, a few times at most for fits nested that deep.
  std::vector<std::pair<Settler*, Rect*>> settlers;
  for (int pass = 0; pass < 4; ++pass) {
    bool resized = false;
    settlers.clear();
    const LayoutContext context{scale_, &resized, &settlers};
    for (size_t i = 0; i < root.children().size(); ++i) LayoutObject(*root.children()[i], box(), {}, context);
    if (!resized) break;
  }
  const LayoutContext settled{scale_};
  for (auto [settler, rect] : settlers) settler->Settle(*rect, settled);
}

std::vector<scene::Scene*> EngineScenes() {
  scene::Engine& engine = scene::Engine::Get();
  std::vector<scene::Scene*> out;
  if (engine.HasActive()) out.push_back(&engine.Active());
  out.push_back(&engine.Persistent());
  return out;
}

std::vector<Canvas*> CanvasesOf(const std::vector<scene::Scene*>& scenes) {
  std::vector<Canvas*> out;
  for (scene::Scene* s : scenes) {
    if (!s) continue;
    for (const auto& root : s->roots())
      if (Canvas* c = root->activeSelf() ? root->Get<Canvas>() : nullptr; c && c->enabled()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

void Layout(const std::vector<scene::Scene*>& scenes, glm::vec2 screenPixels) {
  for (Canvas* c : CanvasesOf(scenes)) c->Layout(screenPixels);
}

}  // namespace engine::ui
