/*
 * Writes numbers into labels, either counting up or down through a tween tied to the label or at
 * once, and replays currency splashes. Both paths of a count format through Fill.
 */
#include "core/ui/NumberTween.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace core::ui {

namespace {
std::string Fill(const std::string& format, int value) {
  try {
    return fmt::format(fmt::runtime(format), value);
  } catch (const std::exception&) {
    // A malformed format string throws in fmt; the bare number is shown instead.
    return std::to_string(value);
  }
}
}  // namespace

void TweenNumber(engine::ui::Label* label, int minToAnimate, int newVal, int oldVal, float seconds,
                 const std::string& format, bool ignoreActive) {
  if (!label) return;
  auto& tweens = engine::tween::Tweens::Of(label->scene());
  tweens.Kill(*label);  // an older count must not land after this one
  const bool shows = ignoreActive || label->object().ActiveInHierarchy();
  // The threshold is inclusive: with minToAnimate 5, going from 10 to 15 is written at once, while
  // 10 to 16 counts.
  if (!shows || std::abs(static_cast<long>(newVal) - oldVal) <= minToAnimate || seconds <= 0) {
    label->text = Fill(format, newVal);
    return;
  }
  label->text = Fill(format, oldVal);
  tweens
      .Number(static_cast<float>(oldVal), static_cast<float>(newVal), seconds,
              [label, format](float v) { label->text = Fill(format, static_cast<int>(std::lround(v))); })
      .SetTarget(*label);
}

void Splash(const Splasher& splasher, int amount) {
  if (!splasher.root) return;
  splasher.root->SetActive(false);
  splasher.root->SetActive(true);
  if (!splasher.amount) return;
  // Also switches the number back on after an earlier splash of 0 hid it.
  splasher.amount->object().SetActive(amount != 0);
  if (amount != 0) splasher.amount->text = std::to_string(amount);
}

}  // namespace core::ui
