/*
 * Computes boxes from anchors, pivot, size and position. Fill and At only set those fields;
 * Resolve turns them into a box and the frame for what lies below.
 */
#include "engine/ui/Rect.h"

#include <glm/common.hpp>

namespace engine::ui {

// Boxes that do not overlap give a max below min, which Empty() reports.
Box Box::Intersect(const Box& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }

Rect& Rect::Fill(float left, float top, float right, float bottom) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // Fill(10, 0, 30, 0) in a parent 200 wide gives position.x -10 and size.x -40: a box from 10 to
  // 170.
  position = {(left - right) * 0.5f, (top - bottom) * 0.5f};
  size = {-(left + right), -(top + bottom)};
  return *this;
}

Rect& Rect::At(glm::vec2 anchor, glm::vec2 boxSize, glm::vec2 pos) {
  anchorMin = anchorMax = pivot = anchor;
  size = boxSize;
  position = pos;
  return *this;
}

void Rect::Resolve(const Box& parent, float pixelsPerUnit, const Frame& parentFrame) {
  parent_ = parent;
  parentFrame_ = parentFrame;
  const glm::vec2 span = parent.Size();
  const glm::vec2 lo = parent.min + anchorMin * span;
  const glm::vec2 hi = parent.min + anchorMax * span;
  const glm::vec2 extent = hi - lo + size;
  const glm::vec2 pivotPoint = lo + (hi - lo) * pivot + position + offset;
  box_.min = pivotPoint - extent * pivot;
  box_.max = box_.min + extent;
  scale_ = pixelsPerUnit;
  // box_ stays unzoomed; only the frame carries the zoom, with negative values taken as 0.
  frame_ = zoom == 1 ? parentFrame : parentFrame.ZoomedAbout(pivotPoint, zoom > 0 ? zoom : 0);
}

}  // namespace engine::ui
