/*
 * Moves a content rectangle under a viewport by one clamped offset. Drag events shift the offset
 * and add up the distance, Update turns that distance into a speed and coasts on it after release,
 * and Arrange writes the offset into the content's position.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

glm::vec2 ScrollView::ContentSize() const { return content ? content->box().Size() : glm::vec2(0); }

glm::vec2 ScrollView::ViewportSize() const {
  const Rect* r = rect();
  return r ? r->box().Size() : glm::vec2(0);
}

glm::vec2 ScrollView::MaxOffset() const { return glm::max(ContentSize() - ViewportSize(), glm::vec2(0)); }

void ScrollView::SetOffset(glm::vec2 offset) {
  offset_ = glm::clamp(offset * Axes(), glm::vec2(0), MaxOffset());
}

void ScrollView::OnBeginDrag(const PointerData&) {
  dragging_ = true;
  velocity_ = glm::vec2(0);
  frameDrag_ = glm::vec2(0);
}

void ScrollView::OnDrag(const PointerData& p) {
  // Dragging the finger up moves the content up: the offset grows.
  const glm::vec2 move = -p.delta * Axes();
  SetOffset(offset_ + move);
  frameDrag_ += move;
}

void ScrollView::Update(float) {
  const float dt = time::Frame().unscaledDeltaTime;
  if (dt <= 0) return;
  if (dragging_) {
    // Smoothed, so that one uneven frame does not decide the fling.
    velocity_ = glm::mix(velocity_, frameDrag_ / dt, 0.8f);
    // A finger held still adds nothing before the next frame, so the speed drops to a fifth each
    // time and a late release does not fling.
    frameDrag_ = glm::vec2(0);
    return;
  }
  if (glm::length(velocity_) < stopSpeed) {
    velocity_ = glm::vec2(0);
    return;
  }
  SetOffset(offset_ + velocity_ * dt);
  // The power makes the slowdown independent of frame rate: sixty steps of 1/60 s multiply to the
  // same 0.135 as one step of a second.
  velocity_ *= std::pow(decelerationRate, dt);
  const glm::vec2 max = MaxOffset();
  for (int axis = 0; axis < 2; ++axis) {
    const bool atEnd =
        (offset_[axis] <= 0 && velocity_[axis] < 0) || (offset_[axis] >= max[axis] && velocity_[axis] > 0);
    if (atEnd) velocity_[axis] = 0;
  }
}

void ScrollView::Arrange(Rect&, const LayoutContext&) {
  Rect* c = content.Get();
  if (!c) return;
  // The content or viewport may have changed size since the offset was set.
  offset_ = glm::clamp(offset_, glm::vec2(0), MaxOffset());
  c->anchorMin = {0, 0};
  c->anchorMax = {horizontal ? 0.0f : 1.0f, vertical ? 0.0f : 1.0f};
  c->pivot = {0, 0};
  if (!horizontal) c->size.x = 0;
  if (!vertical) c->size.y = 0;
  c->position = -offset_;
}

}  // namespace engine::ui
