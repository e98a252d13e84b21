#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "seasonal/ui/SeasonalPopupAnimator.h"

namespace seasonal::ui {

// Makes an element beat like a heart: a short double pulse of its size about its pivot, repeated, on
// real time.
class SeasonalPulse : public engine::scene::Comp<SeasonalPulse> {
 public:
  float amplitude = 0.08f;
  float period = 1.4f;  // seconds
  float startDelay = 0;
  HermiteCurve beat{{{0, 0, 0, 0},
                     {0.1f, 1, 0, 0},
                     {0.22f, 0, 0, 0},
                     {0.32f, 0.55f, 0, 0},
                     {0.45f, 0, 0, 0},
                     {1, 0, 0, 0}}};

  void Rebase();
  void Awake() override { Rebase(); }
  void OnEnable() override { elapsed_ = 0; }
  void OnDisable() override;
  void Update(float) override;
  // The scale factor at a time since the start; 1 while waiting or with no period.
  float FactorAt(float elapsed) const;

 private:
  glm::vec2 baseSize_{0};
  bool captured_ = false;
  float elapsed_ = 0;
};

// The scale at which a centred pop-up fits the safe area of its parent (all sizes in design units).
struct PopupFitScaler {
  struct Area {
    float x = 0, y = 0, width = 1, height = 1;  // normalised, y from the bottom
  };
  static float ComputeScale(glm::vec2 design, glm::vec2 parent, Area safe, glm::vec2 reference,
                            float maxWidthFraction = 0.9f, float maxHeightFraction = 0.9f,
                            float topReservedFraction = 0.08f);
};

}  // namespace seasonal::ui
