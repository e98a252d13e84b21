#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Ref.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layouter.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// A viewport (its own box, which clips what is below it) over a content rectangle that is dragged
// with the pointer. On release the content keeps its speed and slows down; it never leaves the range
// in which the content covers the viewport. The offset is in design units, positive when scrolled down
// (or right). Runs on real time, so a paused game still scrolls.
class ScrollView : public scene::Comp<ScrollView, Control>, public Layouter {
 public:
  scene::Ref<Rect> content;  // a child; placed at the viewport's top left
  bool vertical = true;
  bool horizontal = false;
  bool clip = true;
  // The fraction of speed kept after one second of coasting.
  float decelerationRate = 0.135f;
  float stopSpeed = 5;  // design units a second below which coasting ends

  glm::vec2 offset() const { return offset_; }
  glm::vec2 velocity() const { return velocity_; }
  glm::vec2 MaxOffset() const;
  void SetOffset(glm::vec2 offset);

  bool Tappable() const override { return false; }
  bool TakesDrags() const override { return true; }
  void OnBeginDrag(const PointerData&) override;
  void OnDrag(const PointerData& p) override;
  void OnEndDrag(const PointerData&) override { dragging_ = false; }
  void Update(float) override;
  void Arrange(Rect& self, const LayoutContext& context) override;

  template <class V>
  void Describe(V& v) {
    v("content", content);
  }

 protected:
  virtual glm::vec2 ContentSize() const;
  glm::vec2 ViewportSize() const;

 private:
  glm::vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
  glm::vec2 offset_{0};
  glm::vec2 velocity_{0};
  glm::vec2 frameDrag_{0};  // drag distance since the last Update, for the release speed
  bool dragging_ = false;
};

}  // namespace engine::ui
