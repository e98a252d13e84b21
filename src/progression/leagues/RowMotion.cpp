/*
 * Gives a row's place, badge scale and size at t seconds into a rearrangement. The row travels
 * during `duration`; only afterwards does the old badge shrink and the new one grow. Each method
 * depends on t alone, so frames may be skipped.
 */
#include "progression/leagues/RowMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Ease.h"

namespace progression::leagues {

using engine::tween::Ease;
using engine::tween::Evaluate;

namespace {
constexpr float kShrink = 0.5f, kShrinkStep = 0.2f;                 // seconds
constexpr float kGrowAfter = 0.5f, kGrowStep = 0.1f, kGrow = 1.0f;  // seconds
}  // namespace

int RowMotion::Place(float t) const {
  if (!Moved() || duration <= 0) return to;
  const float u = std::clamp(t / duration, 0.0f, 1.0f);
  // Going from 5 to 2, half way is 3.5, which rounds to place 4.
  return static_cast<int>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * u));
}

float RowMotion::Badge(int badge, float t) const {
  if (!Moved()) return badge == to ? 1.0f : 0.0f;
  if (badge == from) {
    // Lower badges start later: with duration 2, badge 1 shrinks from 2.2 to 2.7 seconds.
    const float start = duration + kShrinkStep * static_cast<float>(badge);
    const float u = std::clamp((t - start) / kShrink, 0.0f, 1.0f);
    return 1 - Evaluate(Ease::inBack, u);
  }
  if (badge == to) {
    const float start = duration + kGrowAfter + kGrowStep * static_cast<float>(badge);
    if (t < start) return 0;
    return Evaluate(Ease::outBounce, std::min((t - start) / kGrow, 1.0f));
  }
  return 0;
}

float RowMotion::Swell(float t) const {
  if (!Moved() || duration <= 0 || t <= 0 || t >= duration) return 1;
  // With duration 2 and swellScale 1.1, the row grows until 0.2, holds 1.1 until 1.8 and is back
  // to 1 at 2.
  const float edge = 0.1f * duration, rise = swellScale - 1;
  if (t < edge) return 1 + rise * Evaluate(Ease::inQuad, t / edge);
  if (t <= duration - edge) return swellScale;
  return 1 + rise * (1 - Evaluate(Ease::outQuad, (t - (duration - edge)) / edge));
}

float RowMotion::End(int badges) const {
  const float last = static_cast<float>(std::max(badges - 1, 0));
  // The last badge finishes last: duration 2 and 3 badges give 2 + max(0.9, 1.7) = 3.7.
  return duration + std::max(kShrinkStep * last + kShrink, kGrowAfter + kGrowStep * last + kGrow);
}

}  // namespace progression::leagues
