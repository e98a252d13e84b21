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

  // Stretches over the whole parent, inset by the given margins.
  Rect& Fill(float left = 0, float top = 0, float right = 0, float bottom = 0);
  // A fixed size at an anchor point of the parent (0..1 each way), with the pivot at the same fraction.
  Rect& At(glm::vec2 anchor, glm::vec2 boxSize, glm::vec2 pos = glm::vec2(0));

  // Computed by the last layout: the box in design units of its canvas, and in screen pixels.
  const Box& box() const { return box_; }
  Box PixelBox() const { return box_.Scaled(scale_); }
  float scale() const { return scale_; }  // pixels per design unit

  // Computes the box from the parent's; called by the layout pass.
  void Resolve(const Box& parent, float pixelsPerUnit);
  // Computes the box again in the same parent box, after a layout changed the fields.
  void Reresolve() { Resolve(parent_, scale_); }

 private:
  Box box_;
  Box parent_;
  float scale_ = 1;
};

}  // namespace engine::ui
