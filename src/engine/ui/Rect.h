#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine::ui {

// An axis-aligned box. Interface coordinates have their origin at the top left and y pointing down.
struct Box {
  glm::vec2 min{0};
  glm::vec2 max{0};

  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  Box Intersect(const Box& o) const;
  Box Scaled(float s) const { return {min * s, max * s}; }
};

// How a subtree's layout units map to its canvas' design units: p -> origin + factor * p.
struct Frame {
  glm::vec2 origin{0};
  float factor = 1;

  glm::vec2 Map(glm::vec2 p) const { return origin + factor * p; }
  glm::vec2 Unmap(glm::vec2 p) const { return factor > 0 ? (p - origin) / factor : origin; }
  Box Map(const Box& b) const { return {Map(b.min), Map(b.max)}; }
  // This frame followed by a zoom of `by` about `point` (in this frame's units).
  Frame ZoomedAbout(glm::vec2 point, float by) const {
    return {origin + factor * (1 - by) * point, factor * by};
  }
};

// Placement of an interface object inside its parent's box, in design units.
// The anchors are fractions of the parent box (0,0 top left, 1,1 bottom right); equal anchors give a fixed
// size, spread anchors stretch with the parent. `size` is added to the anchored span, `position` moves the
// pivot away from its anchored point, and `pivot` is the fraction of the box that sits there.
class Rect : public scene::Comp<Rect> {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0};
  glm::vec2 size{100};
  // Drawn and hit-tested displacement that layouts leave alone (a pressed button sinks by it).
  glm::vec2 offset{0};
  // Zooms this object and everything below it about its pivot, as drawn and hit-tested; layouts inside
  // keep working in unzoomed units (a pop-up shrunk to fit a small screen keeps its own layout).
  float zoom = 1;
  // Drawn over its neighbours by design (a badge on a tab, a counter on a button): layout checks let this
  // object and everything below it overlap what they stand on.
  bool overlay = false;

  // Stretches over the whole parent, inset by the given margins.
  Rect& Fill(float left = 0, float top = 0, float right = 0, float bottom = 0);
  // A fixed size at an anchor point of the parent (0..1 each way), with the pivot at the same fraction.
  Rect& At(glm::vec2 anchor, glm::vec2 boxSize, glm::vec2 pos = glm::vec2(0));

  // Computed by the last layout: the box in layout units (the canvas' design units unless an ancestor
  // zooms), where it is drawn in the canvas' design units, and in screen pixels.
  const Box& box() const { return box_; }
  const Box& parentBox() const { return parent_; }
  Box CanvasBox() const { return frame_.Map(box_); }
  Box PixelBox() const { return CanvasBox().Scaled(scale_); }
  float scale() const { return scale_; }  // screen pixels per design unit of the canvas
  // Screen pixels per layout unit: what sizes of text, outlines and drags are multiplied by.
  float contentScale() const { return scale_ * frame_.factor; }
  // The mapping of this object's children's layout units (its own zoom included).
  const Frame& frame() const { return frame_; }

  // Computes the box from the parent's; called by the layout pass.
  void Resolve(const Box& parent, float pixelsPerUnit, const Frame& parentFrame = {});
  // Computes the box again in the same parent box, after a layout changed the fields.
  void Reresolve() { Resolve(parent_, scale_, parentFrame_); }

 private:
  Box box_;
  Box parent_;
  Frame parentFrame_;
  Frame frame_;
  float scale_ = 1;
};

}  // namespace engine::ui
