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
  baseSize_ = rect->size;
  captured_ = true;
}

void SeasonalPulse::OnDisable() {
  if (auto* rect = object().Get<engine::ui::Rect>(); rect && captured_) rect->size = baseSize_;
}

float SeasonalPulse::FactorAt(float elapsed) const {
  if (elapsed < startDelay || period <= 0) return 1;
  float phase = std::fmod(elapsed - startDelay, period);
  phase = std::clamp(phase, 0.0f, period);
  return 1 + amplitude * beat.Evaluate(phase / period);
}

void SeasonalPulse::Update(float) {
  elapsed_ += engine::time::Frame().unscaledDeltaTime;
  auto* rect = object().Get<engine::ui::Rect>();
  if (!rect || !captured_ || elapsed_ < startDelay || period <= 0) return;
  rect->size = baseSize_ * FactorAt(elapsed_);
}

float PopupFitScaler::ComputeScale(glm::vec2 design, glm::vec2 parent, Area safe, glm::vec2 reference,
                                   float maxW, float maxH, float topReserved) {
  if (design.x <= 0 || design.y <= 0 || parent.x <= 0 || parent.y <= 0) return 1;
  float r = 1;
  if (reference.x > 0 && reference.y > 0) r = std::min(parent.x / reference.x, parent.y / reference.y);
  const float w = parent.x * safe.width * maxW / design.x;
  const float top = parent.y * (safe.y + safe.height) - parent.y * safe.height * topReserved - parent.y / 2;
  const float bottom = parent.y / 2 - parent.y * safe.y;
  const float half = std::max(std::min(top, bottom), 0.0f);
  const float h = 2 * half * maxH / design.y;
  return std::max(std::min({r, w, h}), 0.05f);
}

}  // namespace seasonal::ui
