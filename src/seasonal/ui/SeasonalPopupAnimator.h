#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Group.h"
#include "engine/ui/Rect.h"

namespace seasonal::ui {

// A cubic Hermite curve through keys with slopes, read at a normalised time 0..1.
struct HermiteCurve {
  struct Key {
    float time, value, inSlope, outSlope;
  };
  std::vector<Key> keys;
  float Evaluate(float t) const;
};

// Slides a pop-up's panel in from below while its backdrop fades in, and out the same way; on real time.
class SeasonalPopupAnimator : public engine::scene::Comp<SeasonalPopupAnimator> {
 public:
  engine::scene::Ref<engine::ui::Rect> panel;      // found at creation: the child "Panel", else its own
  engine::scene::Ref<engine::ui::Group> dimGroup;  // found at creation: the child "btn_Background"
  float introDuration = 0.35f;                     // seconds
  float outroDuration = 0.25f;
  float slideOffset = 0;                                  // design units; 0 or less: the parent's height
  HermiteCurve introCurve{{{0, 0, 0, 2}, {1, 1, 0, 0}}};  // 2t - t²
  HermiteCurve outroCurve{{{0, 0, 0, 0}, {1, 1, 2, 0}}};  // t²

  void PlayIntro();
  void PlayOutro(std::function<void()> onComplete);
  float SlideDistance() const;
  void Awake() override;

  template <class V>
  void Describe(V& v) {
    v("panel", panel);
    v("dimGroup", dimGroup);
  }

 private:
  void Capture();
  void Apply(float k, bool intro);
  engine::scene::Routine Run(bool intro, std::function<void()> onComplete);
  glm::vec2 panelHome_{0};
  float dimBaseAlpha_ = 1;
  bool captured_ = false;
  uint64_t running_ = 0;
};

}  // namespace seasonal::ui
