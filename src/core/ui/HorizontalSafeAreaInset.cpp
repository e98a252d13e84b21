/*
 * Moves edge-anchored UI inwards on portrait screens so that it clears the device's unsafe side
 * strips. LateUpdate feeds the safe area to Tick, which waits a frame after a change and then
 * calls Reapply; that restores the authored positions, works out the inset and scans. Scan walks
 * down from each root canvas of the active and persistent scenes and shifts what hangs on the left
 * or right edge. The map of authored positions is both the undo record and the mark of what has
 * already moved.
 */
#include "core/ui/HorizontalSafeAreaInset.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Stack.h"

namespace core::ui {

namespace {
using engine::ui::Canvas;
using engine::ui::Rect;

// The tolerance is relative, a millionth of the larger value, so 0.9999995 counts as 1. Against 0
// it shrinks with the value, so 0.0001 is not near 0; the tiny floor lets 0 equal 0.
bool Near(float a, float b) {
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
  return std::abs(a - b) < tolerance;
}

// The edges' distances from the anchored span, in canvas units (left and right).
float OffsetMinX(const Rect& r) { return r.position.x - r.pivot.x * r.size.x; }
float OffsetMaxX(const Rect& r) { return r.position.x + (1 - r.pivot.x) * r.size.x; }

// A SafeArea does not count as a group, so the children under one are still walked.
bool HasLayoutGroup(const engine::scene::Object& o) {
  for (auto& c : o.components())
    if (dynamic_cast<const engine::ui::Layouter*>(c.get()) &&
        !dynamic_cast<const engine::ui::SafeArea*>(c.get()))
      return true;
  return false;
}

bool IsRootCanvas(const Canvas& canvas) {
  for (auto* p = canvas.object().parent(); p; p = p->parent())
    if (p->Get<Canvas>()) return false;
  return true;
}
}  // namespace

// Reuses the one in the persistent scene: a second instance would keep its own map and shift the
// same rects again.
HorizontalSafeAreaInset& HorizontalSafeAreaInset::Create() {
  auto& persistent = engine::scene::Engine::Get().Persistent();
  if (auto* o = persistent.Find("HorizontalSafeAreaInset"))
    if (auto* existing = o->Get<HorizontalSafeAreaInset>()) return *existing;
  auto& o = persistent.Create("HorizontalSafeAreaInset");
  return o.Add<HorizontalSafeAreaInset>();
}

// Turns edge insets into a rectangle measured from the bottom left: a 1000 px wide screen with 50
// left and 30 right gives x 50, width 920.
HorizontalSafeAreaInset::SafeRect HorizontalSafeAreaInset::DeviceSafeArea(glm::vec2 screen) {
  const auto in = engine::ui::SafeArea::Insets();
  return {in.left, in.bottom, screen.x - in.left - in.right, screen.y - in.top - in.bottom};
}

void HorizontalSafeAreaInset::Awake() {
  using engine::base::Watch;
  watches_.push_back(Watch::Number("safearea.inset", [this] { return sideInset_; }));
  watches_.push_back(Watch::Number("safearea.moved", [this] { return static_cast<double>(movedCount()); }));
}

void HorizontalSafeAreaInset::LateUpdate(float) {
  const glm::vec2 screen = engine::input::Input::Get().ScreenSize();
  Tick(DeviceSafeArea(screen), glm::ivec2(screen), engine::time::Frame().realtime);
}

// A further change during the wait starts it again, so a size still in motion is not applied.
void HorizontalSafeAreaInset::Tick(SafeRect safeArea, glm::ivec2 screen, double unscaledTime) {
  now_ = unscaledTime;
  if (!(safeArea == appliedSafeArea_) || screen != appliedScreen_) {
    appliedSafeArea_ = safeArea;
    appliedScreen_ = screen;
    framesUntilApply_ = 1;  // applied a frame after it is seen, once the layout has settled
    return;
  }
  if (framesUntilApply_ > 0) {
    if (--framesUntilApply_ == 0) Reapply();
    return;
  }
  // Repeated at intervals to catch UI created or reparented since the last scan; without an inset
  // there is nothing to do.
  if (sideInset_ > 0 && now_ >= nextRescanTime_) Scan();
}

void HorizontalSafeAreaInset::Reapply() {
  // Must come first: the walk skips rects still in the map, which would keep their old shift.
  RestoreAuthoredPositions();
  const float left = appliedSafeArea_.x;
  const float right = static_cast<float>(appliedScreen_.x) - (appliedSafeArea_.x + appliedSafeArea_.width);
  // Both sides get the larger inset, which keeps the layout symmetric: 40 left and 20 right give
  // 40. A screen wider than tall gets none.
  sideInset_ = std::max(left, right);
  if (sideInset_ < 0 || appliedScreen_.x > appliedScreen_.y) sideInset_ = 0;
  if (sideInset_ > 0) Scan();
}

void HorizontalSafeAreaInset::Scan() {
  nextRescanTime_ = now_ + RescanInterval;
  // Done before the walk, as a new rect may be allocated at a destroyed one's address and would be
  // skipped as already moved.
  PurgeDestroyed();
  auto& engine = engine::scene::Engine::Get();
  std::vector<engine::scene::Scene*> scenes;
  if (engine.HasActive()) scenes.push_back(&engine.Active());
  scenes.push_back(&engine.Persistent());
  for (auto* scene : scenes)
    for (auto* canvas : scene->FindComponents<Canvas>(true))
      if (IsRootCanvas(*canvas) && !IsOrvanePellixCanvas(*canvas)) InsetCanvas(*canvas);
}

// Recognises these canvases by the namespace of any component's type. The demangled name is
// allocated with malloc, hence std::free; a name that fails to demangle is no match.
bool HorizontalSafeAreaInset::IsOrvanePellixCanvas(const Canvas& canvas) {
  for (auto& c : canvas.object().components()) {
    const auto& component = *c;
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && name && std::string_view(name.get()).starts_with("scenes::sdk::")) return true;
  }
  return false;
}

void HorizontalSafeAreaInset::InsetCanvas(Canvas& canvas) {
  const float scale = canvas.scale() > 0 ? canvas.scale() : 1;
  // From pixels to canvas units: 60 px at scale 1.5 is 40.
  const float u = sideInset_ / scale;
  pending_.clear();
  for (auto& child : canvas.object().children())
    if (auto* r = child->Get<Rect>()) pending_.push_back(r);
  while (!pending_.empty()) {
    Rect* r = pending_.back();
    pending_.pop_back();
    // Already shifted, and its children moved with it; going on would add the inset again at each
    // rescan.
    if (authoredPositionsX_.count(r)) continue;
    if (auto* nested = r->object().Get<Canvas>(); nested && IsOrvanePellixCanvas(*nested)) continue;
    // A full-width rect stays so that backgrounds still reach the edges, and its children are
    // tried instead. Under a layout group only those that ignore the layout are, since the group
    // places the others.
    if (IsFullWidth(*r, u)) {
      PushChildren(*r, HasLayoutGroup(r->object()));
      continue;
    }
    const float o = GetEdgeOffset(*r, u);
    // Anchored to neither edge, such as a centred rect: it and everything under it stay put.
    if (o == 0) continue;
    authoredPositionsX_[r] = {engine::scene::Ref<Rect>(r), r->position.x};
    r->position.x += o;
  }
}

void HorizontalSafeAreaInset::PushChildren(Rect& r, bool onlyIgnoringLayout) {
  for (auto& child : r.object().children()) {
    if (onlyIgnoringLayout && !engine::ui::LayoutElement::Ignores(*child)) continue;
    if (auto* c = child->Get<Rect>()) pending_.push_back(c);
  }
}

bool HorizontalSafeAreaInset::IsFullWidth(const Rect& r, float u) {
  // Stretched across the parent and reaching into the inset on both sides. With u = 40, margins of
  // 20 qualify (20 < 40 and -20 > -40); margins of 50 do not, as that rect already clears the
  // strips.
  return Near(r.anchorMin.x, 0) && Near(r.anchorMax.x, 1) && OffsetMinX(r) < u && OffsetMaxX(r) > -u;
}

float HorizontalSafeAreaInset::GetEdgeOffset(const Rect& r, float u) {
  if (Near(r.anchorMin.x, 1) && Near(r.anchorMax.x, 1)) return -u;
  if (Near(r.anchorMin.x, 0) && Near(r.anchorMax.x, 0)) return u;
  return 0;
}

// Puts back the recorded x, replacing whatever was set since; rects destroyed meanwhile are passed
// over.
void HorizontalSafeAreaInset::RestoreAuthoredPositions() {
  for (auto& [key, entry] : authoredPositionsX_)
    if (entry.rect) entry.rect->position.x = entry.x;
  authoredPositionsX_.clear();
}

void HorizontalSafeAreaInset::PurgeDestroyed() {
  // Keys are gathered first because erasing inside the range loop would invalidate its iterator.
  // They are only compared, never dereferenced.
  deadKeys_.clear();
  for (auto& [key, entry] : authoredPositionsX_)
    if (!entry.rect) deadKeys_.push_back(key);
  for (auto* key : deadKeys_) authoredPositionsX_.erase(key);
}

}  // namespace core::ui
