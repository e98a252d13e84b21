#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Layouter.h"

namespace engine::ui {

// Space kept free inside a layout's box, in design units.
struct Padding {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

enum class Align { start, center, end };

// Places the active children with a Rect one after another along an axis, each at its own size along
// it. Across the axis, children are aligned, or stretched to the inner box when stretchAcross is set.
// With fitContent the box grows or shrinks along the axis to hold them (scroll content uses this).
class Stack : public scene::Component, public Layouter {
 public:
  float spacing = 0;
  Padding padding;
  Align along = Align::start;  // where the run sits along the axis when it is shorter than the box
  Align across = Align::center;
  bool stretchAcross = false;
  bool fitContent = false;

  void Arrange(Rect& self, const LayoutContext& context) override;

 protected:
  explicit Stack(int axis) : axis_(axis) {}

 private:
  int axis_;  // 0: a row, left to right; 1: a column, top to bottom
};

class Row : public scene::Comp<Row, Stack> {
 public:
  Row() : Comp(0) {}
};

class Column : public scene::Comp<Column, Stack> {
 public:
  Column() : Comp(1) {}
};

}  // namespace engine::ui
