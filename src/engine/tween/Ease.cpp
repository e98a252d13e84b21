/*
 * Computes eased progress, building many out and in-out shapes from the matching in-shape by
 * mirroring it in time and value. Evaluate picks the formula by enumerator, while ParseEase and
 * NameOf translate through one name table indexed by the enumerator's value. No state is kept, so
 * results depend only on the arguments.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // about a tenth of overshoot

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  auto arc = [](float x, float top) { return n * x * x + top; };
  if (t < 1 / d) return arc(t, 0);
  if (t < 2 / d) return arc(t - 1.5f / d, 0.75f);
  if (t < 2.5f / d) return arc(t - 2.25f / d, 0.9375f);
  return arc(t - 2.625f / d, 0.984375f);
}

float InElastic(float t) {
  // The ends are returned outright because the formula misses zero slightly: at t = 0 it would
  // give about -0.0005.
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}

float OutElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// In-out from an in-shape: the in-shape on the first half, its mirror on the second.
template <class In>
float InOut(float t, In in) {
  // With a square in-shape, t = 0.75 gives 1 - in(0.5) / 2 = 1 - 0.125 = 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
float InExpo(float t) { return t <= 0 ? 0.0f : std::pow(2.0f, 10 * t - 10); }
// The max keeps a t slightly past 1 from reaching sqrt as a negative number and yielding NaN.
float InCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float InBack(float t) { return t * t * ((kBack + 1) * t - kBack); }
float InBounce(float t) { return 1 - OutBounce(1 - t); }

// The order must match the Ease enumerators, since the index is cast straight to and from the
// enum.
constexpr std::array<std::string_view, 31> kNames = {
    "linear",    "inQuad",    "outQuad",    "inOutQuad", "inCubic",   "outCubic",   "inOutCubic",
    "inQuart",   "outQuart",  "inOutQuart", "inQuint",   "outQuint",  "inOutQuint", "inSine",
    "outSine",   "inOutSine", "inExpo",     "outExpo",   "inOutExpo", "inCirc",     "outCirc",
    "inOutCirc", "inBack",    "outBack",    "inOutBack", "inElastic", "outElastic", "inOutElastic",
    "inBounce",  "outBounce", "inOutBounce"};
}  // namespace

// t is not clamped here, so inQuad at 2 returns 4.
float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::linear: return t;
    case Ease::inQuad: return InPower(t, 2);
    case Ease::outQuad: return OutPower(t, 2);
    case Ease::inOutQuad: return InOut(t, [](float x) { return InPower(x, 2); });
    case Ease::inCubic: return InPower(t, 3);
    case Ease::outCubic: return OutPower(t, 3);
    case Ease::inOutCubic: return InOut(t, [](float x) { return InPower(x, 3); });
    case Ease::inQuart: return InPower(t, 4);
    case Ease::outQuart: return OutPower(t, 4);
    case Ease::inOutQuart: return InOut(t, [](float x) { return InPower(x, 4); });
    case Ease::inQuint: return InPower(t, 5);
    case Ease::outQuint: return OutPower(t, 5);
    case Ease::inOutQuint: return InOut(t, [](float x) { return InPower(x, 5); });
    case Ease::inSine: return 1 - std::cos(t * kPi / 2);
    case Ease::outSine: return std::sin(t * kPi / 2);
    case Ease::inOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::inExpo: return t >= 1 ? 1.0f : InExpo(t);
    case Ease::outExpo: return t >= 1 ? 1.0f : 1 - InExpo(1 - t);
    case Ease::inOutExpo: return t <= 0 || t >= 1 ? (t <= 0 ? 0.0f : 1.0f) : InOut(t, InExpo);
    case Ease::inCirc: return InCirc(t);
    case Ease::outCirc: return 1 - InCirc(1 - t);
    case Ease::inOutCirc: return InOut(t, InCirc);
    case Ease::inBack: return InBack(t);
    case Ease::outBack: return 1 - InBack(1 - t);
    case Ease::inOutBack: return InOut(t, InBack);
    case Ease::inElastic: return InElastic(t);
    case Ease::outElastic: return OutElastic(t);
    case Ease::inOutElastic: return InOut(t, InElastic);
    case Ease::inBounce: return InBounce(t);
    case Ease::outBounce: return OutBounce(t);
    case Ease::inOutBounce: return InOut(t, InBounce);
  }
  // Reached only by a value outside the enumerators, which then behaves as linear, the same name
  // NameOf gives it.
  return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

std::string_view NameOf(Ease ease) {
  const auto i = static_cast<size_t>(ease);
  return i < kNames.size() ? kNames[i] : "linear";
}

}  // namespace engine::tween
