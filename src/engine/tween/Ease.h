#pragma once
#include <functional>
#include <optional>
#include <string_view>

namespace engine::tween {

// Easing shapes. Every one maps 0 to 0 and 1 to 1; back and elastic leave [0, 1] on the way.
enum class Ease {
  linear,
  inQuad,
  outQuad,
  inOutQuad,
  inCubic,
  outCubic,
  inOutCubic,
  inQuart,
  outQuart,
  inOutQuart,
  inQuint,
  outQuint,
  inOutQuint,
  inSine,
  outSine,
  inOutSine,
  inExpo,
  outExpo,
  inOutExpo,
  inCirc,
  outCirc,
  inOutCirc,
  inBack,
  outBack,
  inOutBack,
  inElastic,
  outElastic,
  inOutElastic,
  inBounce,
  outBounce,
  inOutBounce,
};

// The ease a tween gets unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::outQuad;

// A custom shape: progress in [0, 1] to eased progress.
using EaseCurve = std::function<float(float)>;

float Evaluate(Ease ease, float t);
// By the enumerator's name ("outBack"); empty when unknown.
std::optional<Ease> ParseEase(std::string_view name);
std::string_view NameOf(Ease ease);

}  // namespace engine::tween
