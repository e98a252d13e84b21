#pragma once
#include "engine/scene/Component.h"
#include "seasonal/ui/SeasonalPopupAnimator.h"

namespace seasonal::ui {

// Makes an element beat like a heart: a short double pulse of its zoom about its pivot, repeated, on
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
  float baseZoom_ = 1;
  bool captured_ = false;
  float elapsed_ = 0;
};

}  // namespace seasonal::ui
