#include "playtest/LayoutChecks.h"

#include <algorithm>
#include <unordered_map>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Traverse.h"

namespace playtest {

namespace {
using engine::scene::Object;
using engine::ui::Box;
using engine::ui::Label;
using engine::ui::Rect;

constexpr float kSlack = 2;  // pixels two boxes may share, or pass the edge by, before it shows

struct Item {
  const Object* object;
  Box box;    // screen pixels, cut to the clip of any scroll view above
  Box whole;  // screen pixels, uncut; empty inside a scroll view, whose clip may cut what it holds
  size_t order;
  std::string name;
  const Label* label = nullptr;
  const Rect* rect = nullptr;
  bool picture = false;  // drawn, and neither text nor control: others may lie wholly on it
};

bool Within(const Object* o, const Object* above) {
  for (; o; o = o->parent())
    if (o == above) return true;
  return false;
}

bool Related(const Object* a, const Object* b) { return Within(a, b) || Within(b, a); }

bool Overlay(const Object* o) {
  for (; o; o = o->parent())
    if (const auto* r = o->Get<Rect>(); r && r->overlay) return true;
  return false;
}

float Place(engine::ui::Align align, float lo, float hi, float extent) {
  switch (align) {
    case engine::ui::Align::start: return lo;
    case engine::ui::Align::end: return hi - extent;
    case engine::ui::Align::center: break;
  }
  return (lo + hi - extent) / 2;
}

// Where a label's lines are drawn, in the canvas' design units.
Box TextBox(const Label& label, const Rect& rect) {
  const Box box = rect.CanvasBox();
  const glm::vec2 extent = label.block().extent * rect.frame().factor;
  const glm::vec2 min{Place(label.horizontal, box.min.x, box.max.x, extent.x),
                      Place(label.vertical, box.min.y, box.max.y, extent.y)};
  return {min, min + extent};
}

std::string Named(const Object& o, const std::string& text) {
  std::string shown = text.size() > 24 ? text.substr(0, 24) + "..." : text;
  std::replace(shown.begin(), shown.end(), '\n', ' ');
  const std::string path = o.parent() ? o.parent()->name + "/" + o.name : o.name;
  return path + (shown.empty() ? "" : "(" + shown + ")");
}

bool Drawn(const Object& o) {
  for (const auto& c : o.components())
    if (auto* g = dynamic_cast<const engine::ui::Graphic*>(c.get());
        g && g->enabled() && !g->IsDestroyed() && g->color.a > 0.1f && !dynamic_cast<const Label*>(g))
      return true;
  return false;
}

bool IsControl(const Object& o) {
  for (const auto& c : o.components())
    if (auto* control = dynamic_cast<const engine::ui::Control*>(c.get());
        control && control->enabled() && !control->IsDestroyed() && control->Tappable())
      return true;
  return false;
}

// The texts and drawn controls of the last layout, back to front, each with the order it is drawn in.
std::vector<Item> Items(const std::vector<engine::scene::Scene*>& scenes,
                        std::unordered_map<const Object*, size_t>& order) {
  std::vector<Item> items;
  engine::ui::WalkInterface(scenes, [&](Object& object, const engine::ui::Inherited& state) {
    order.emplace(&object, order.size());
    const Rect* rect = object.Get<Rect>();
    if (!rect || state.alpha < 0.5f) return;
    const Label* label = object.Get<Label>();
    if (label && (!label->enabled() || label->color.a < 0.5f ||
                  label->text.find_first_not_of(" \n") == std::string::npos))
      label = nullptr;
    const bool control = IsControl(object);
    if (!label && !Drawn(object)) return;
    const Box drawn = label ? TextBox(*label, *rect) : rect->CanvasBox();
    const Box box = drawn.Intersect(state.clip).Scaled(rect->scale());
    if (box.Empty()) return;
    const bool scrolled = state.canvas && (state.clip.min != state.canvas->box().min ||
                                           state.clip.max != state.canvas->box().max);
    items.push_back({&object, box, scrolled ? Box{} : drawn.Scaled(rect->scale()), order[&object],
                     Named(object, label ? label->text : ""), label, rect, !label && !control});
  });
  return items;
}

// On top where it stands: what takes a press at its centre is itself, above or below it, or drawn behind.
bool Shown(const std::vector<engine::scene::Scene*>& scenes, const Item& item,
           const std::unordered_map<const Object*, size_t>& order) {
  const auto hit = engine::ui::Raycast(scenes, item.box.Center());
  if (!hit.target) return true;
  const Object* top = &hit.target->object();
  if (Related(top, item.object)) return true;
  const auto it = order.find(top);
  return it != order.end() && it->second < item.order;
}

bool Crosses(const Box& a, const Box& b) {
  const Box both = a.Intersect(b);
  return both.Size().x > kSlack && both.Size().y > kSlack;
}

bool Inside(const Box& inner, const Box& outer) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

// Two pictures may lie on each other, and a text or control wholly on a picture stands on it; one that
// crosses a picture's edge, or any two texts or controls that cross, collide.
bool Collide(const Item& x, const Item& y) {
  if (x.picture && y.picture) return false;
  if (!Crosses(x.box, y.box)) return false;
  if (x.picture) return !Inside(y.box, x.box);
  if (y.picture) return !Inside(x.box, y.box);
  return true;
}
}  // namespace

std::vector<std::string> LayoutFaults(float minTextUnits) {
  const auto scenes = engine::ui::EngineScenes();
  const glm::vec2 screen = engine::input::Input::Get().ScreenSize();
  std::unordered_map<const Object*, size_t> order;
  std::vector<Item> items = Items(scenes, order);
  std::erase_if(items, [&](const Item& i) { return !Shown(scenes, i, order); });
  std::vector<std::string> faults;
  for (const Item& i : items) {
    if (i.picture) continue;
    const Box& w = i.whole;
    if (!w.Empty() && (w.min.x < -kSlack || w.min.y < -kSlack || w.max.x > screen.x + kSlack ||
                       w.max.y > screen.y + kSlack))
      faults.push_back("edge " + i.name);
    if (!i.label) continue;
    if (!i.label->Fits()) faults.push_back("cut " + i.name);
    if (i.label->fittedSize() * i.rect->frame().factor < minTextUnits) faults.push_back("small " + i.name);
  }
  for (size_t a = 0; a < items.size(); ++a)
    for (size_t b = a + 1; b < items.size(); ++b) {
      const Item &x = items[a], &y = items[b];
      if (Collide(x, y) && !Related(x.object, y.object) && !Overlay(x.object) && !Overlay(y.object))
        faults.push_back("overlap " + x.name + " / " + y.name);
    }
  return faults;
}

std::string DrawnNames() {
  std::unordered_map<const Object*, size_t> order;
  std::string names;
  for (const Item& i : Items(engine::ui::EngineScenes(), order)) names += (names.empty() ? "" : "; ") + i.name;
  return names.empty() ? std::string("none") : names;
}

std::vector<engine::base::Watch::Handle> RegisterLayoutChecks() {
  using engine::base::Watch;
  std::vector<Watch::Handle> handles;
  handles.push_back(
      Watch::Number("ui.layoutFaults", [] { return static_cast<double>(LayoutFaults().size()); }));
  handles.push_back(Watch::Text("ui.layoutFaultNames", [] {
    std::string names;
    for (const std::string& f : LayoutFaults()) names += (names.empty() ? "" : "; ") + f;
    return names.empty() ? std::string("none") : names;
  }));
  handles.push_back(Watch::Text("ui.drawnNames", DrawnNames));
  return handles;
}

}  // namespace playtest
