/*
 * Multiplies the zoom captured at Awake by a factor read from the beat curve, so successive frames
 * do not compound, and puts that zoom back on disable.
 */
#include "seasonal/ui/SeasonalPulse.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Rect.h"

namespace seasonal::ui {

void SeasonalPulse::Rebase() {
  auto* rect = object().Get<engine::ui::Rect>();
  if (!rect) return;
  baseZoom_ = rect->zoom;
  captured_ = true;
}

void SeasonalPulse::OnDisable() {
  if (auto* rect = object().Get<engine::ui::Rect>(); rect && captured_) rect->zoom = baseZoom_;
}

float SeasonalPulse::FactorAt(float elapsed) const {
  if (elapsed < startDelay || period <= 0) return 1;
  // With a delay of 0.5 and a period of 1.4, elapsed 2.6 leaves 0.7, so the curve is read at 0.5.
  float phase = std::fmod(elapsed - startDelay, period);
  phase = std::clamp(phase, 0.0f, period);
  return 1 + amplitude * beat.Evaluate(phase / period);
}

void SeasonalPulse::Update(float) {
  elapsed_ += engine::time::Frame().unscaledDeltaTime;
  auto* rect = object().Get<engine::ui::Rect>();
  if (!rect || !captured_ || elapsed_ < startDelay || period <= 0) return;
  rect->zoom = baseZoom_ * FactorAt(elapsed_);
}

}  // namespace seasonal::ui
