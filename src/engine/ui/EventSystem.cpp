/*
 * Turns each frame's pointer events into presses, releases, clicks, drags and selection on
 * controls. Process lays the scenes out once, and the presses and releases of that frame are cast
 * against this layout. A press stores both the control that was hit and the one that would take a
 * drag; a move past the threshold starts the drag, and the release ends it or decides on a click.
 * The controls are held as refs that can empty between events, so each step fetches them again and
 * tests for null.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

namespace {
// Screen pixels per layout unit of the control, so that drags read the same in a zoomed pop-up.
float ScaleOf(const Control& control) {
  const Rect* r = control.rect();
  return r && r->contentScale() > 0 ? r->contentScale() : 1;
}

// The control that would take a drag begun on this one: itself, or the nearest above that takes drags.
Control* DraggerFor(Control& control) {
  // The search starts at the control's own object, so another control beside it can take the drag
  // too. Null means that moving this press never becomes a drag.
  for (scene::Object* o = &control.object(); o; o = o->parent())
    for (Control* c : o->GetAll<Control>())
      if (c->enabled() && c->TakesDrags() && c->IsInteractable()) return c;
  return nullptr;
}
}  // namespace

EventSystem& EventSystem::Get() {
  static EventSystem system;
  return system;
}

void EventSystem::Reset() {
  pressed_.Reset();
  dragger_.Reset();
  selected_.Reset();
  dragging_ = false;
}

PointerData EventSystem::Data(const Control& control, glm::vec2 pixel) const {
  const Rect* r = control.rect();
  // Without a usable rect all the values stay in screen pixels. The negated test also catches a
  // scale that is not a number.
  if (!r || !(r->contentScale() > 0)) return {pixel, pixel, pressPixel_, pixel - lastPixel_};
  const auto local = [r](glm::vec2 px) { return r->frame().Unmap(px / r->scale()); };
  return {pixel, local(pixel), local(pressPixel_), (pixel - lastPixel_) / r->contentScale()};
}

void EventSystem::Process(const std::vector<scene::Scene*>& scenes, input::Input& input) {
  Layout(scenes, input.ScreenSize());
  for (const input::PointerEvent& e : input.Events()) {
    switch (e.kind) {
      case input::PointerEvent::Kind::down: Down(scenes, input, e.position); break;
      case input::PointerEvent::Kind::move: Move(e.position); break;
      case input::PointerEvent::Kind::up: Up(scenes, e.position); break;
      case input::PointerEvent::Kind::cancel: Cancel(e.position); break;
    }
    // Set after the handler, because Data takes the step of this event from the previous position.
    lastPixel_ = e.position;
  }
}

void EventSystem::Down(const std::vector<scene::Scene*>& scenes, input::Input& input, glm::vec2 pixel) {
  // A press that comes while another is still held ends that one first, so its control gets its
  // release before the refs are overwritten.
  Cancel(lastPixel_);
  pressPixel_ = lastPixel_ = pixel;
  const Hit hit = Raycast(scenes, pixel);
  input.overInterface = hit.target != nullptr;
  Control* control = hit.control && hit.control->IsInteractable() ? hit.control : nullptr;
  // Pressing anything but the selected control deselects at once, even where no control is hit; a
  // new selection waits for the click in Up.
  if (control != selected_.Get()) Select(nullptr);
  if (!control) return;
  pressed_ = control;
  dragger_ = DraggerFor(*control);
  control->SetPressed(true);
  control->OnPress(Data(*control, pixel));
}

void EventSystem::Move(glm::vec2 pixel) {
  Control* dragger = dragger_.Get();
  if (!dragger) return;
  if (!dragging_) {
    // With a threshold of 20 and a content scale of 1.5 the drag begins at 30 pixels from the
    // press, not from the last move.
    if (glm::distance(pixel, pressPixel_) < dragThreshold * ScaleOf(*dragger)) return;
    dragging_ = true;
    // When another control takes the drag, the pressed one is released and forgotten, so Up cannot
    // click it. A control that drags itself stays pressed until Up.
    if (Control* p = pressed_.Get(); p && p != dragger) {
      p->SetPressed(false);
      p->OnRelease(Data(*p, pixel));
      pressed_.Reset();
    }
    dragger->OnBeginDrag(Data(*dragger, pixel));
  }
  dragger->OnDrag(Data(*dragger, pixel));
}

void EventSystem::Up(const std::vector<scene::Scene*>& scenes, glm::vec2 pixel) {
  // Run first, so that a release far from the press still counts as a drag and not as a click,
  // even with no move event between them.
  Move(pixel);
  lastPixel_ = pixel;
  if (Control* d = dragging_ ? dragger_.Get() : nullptr) d->OnEndDrag(Data(*d, pixel));
  Control* p = pressed_.Get();
  const bool wasDrag = dragging_;
  // Cleared before OnRelease and OnClick, so handlers that ask for pressed() or dragged() find the
  // gesture over.
  dragging_ = false;
  dragger_.Reset();
  pressed_.Reset();
  if (!p) return;
  p->SetPressed(false);
  p->OnRelease(Data(*p, pixel));
  // Interactability is asked again because OnRelease or the time since the press may have changed
  // it, and the same control must be topmost at the release point.
  if (wasDrag || !p->IsInteractable() || Raycast(scenes, pixel).control != p) return;
  p->OnClick(Data(*p, pixel));
  if (p->Selectable()) Select(p);
}

void EventSystem::Cancel(glm::vec2 pixel) {
  if (Control* d = dragging_ ? dragger_.Get() : nullptr) d->OnEndDrag(Data(*d, pixel));
  if (Control* p = pressed_.Get()) {
    p->SetPressed(false);
    p->OnRelease(Data(*p, pixel));
  }
  dragging_ = false;
  dragger_.Reset();
  pressed_.Reset();
}

void EventSystem::Select(Control* control) {
  if (control == selected_.Get()) {
    if (control) control->OnSelect(true);  // a field ended by Return is entered again
    return;
  }
  if (Control* old = selected_.Get()) old->OnSelect(false);
  selected_ = control;
  if (control) control->OnSelect(true);
}

}  // namespace engine::ui
