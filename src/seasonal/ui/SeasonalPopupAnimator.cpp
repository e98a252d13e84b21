/*
 * Animates a pop-up between its resting pose and a hidden one below. PlayIntro and PlayOutro each
 * replace the running routine with Run, which reads a curve every frame and hands the result to
 * Apply. The resting pose must be captured before the first Apply, which overwrites the values it
 * is read from.
 */
#include "seasonal/ui/SeasonalPopupAnimator.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Group.h"
#include "engine/ui/Rect.h"

namespace seasonal::ui {

// Keys must be sorted by time; outside them the end values hold. The default intro curve at t =
// 0.5 gives 0.125 * 2 + 0.5 * 1 = 0.75.
float HermiteCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    if (t > b.time) continue;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float u = (t - a.time) / span, u2 = u * u, u3 = u2 * u;
    // Slopes are per unit of time while u runs 0..1 within a segment, hence the factor span.
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * a.outSlope +
           (-2 * u3 + 3 * u2) * b.value + (u3 - u2) * span * b.inSlope;
  }
  return keys.back().value;
}

void SeasonalPopupAnimator::Awake() {
  if (!panel) {
    auto* child = object().Find("Panel");
    panel = child ? child->Get<engine::ui::Rect>() : object().Get<engine::ui::Rect>();
  }
  if (!dimGroup)
    if (auto* back = object().Find("btn_Background"))
      dimGroup =
          back->Get<engine::ui::Group>() ? back->Get<engine::ui::Group>() : &back->Add<engine::ui::Group>();
  Capture();
}

void SeasonalPopupAnimator::Capture() {
  // A second reading in mid-slide would take the displaced panel for its home.
  if (captured_) return;
  if (panel) panelHome_ = panel->position;
  if (dimGroup) dimBaseAlpha_ = dimGroup->alpha;
  captured_ = true;
}

float SeasonalPopupAnimator::SlideDistance() const {
  if (slideOffset > 0) return slideOffset;
  const auto* parent = panel ? panel->object().parent() : nullptr;
  const auto* rect = parent ? parent->Get<engine::ui::Rect>() : nullptr;
  const float h = rect ? rect->box().Size().y : 0;
  return h > 0 ? h : 2000;
}

void SeasonalPopupAnimator::PlayIntro() {
  if (!object().activeSelf()) object().SetActive(true);
  Capture();
  // Two routines would both write the position. A stopped outro does not reach its onComplete.
  StopRoutine(running_);
  running_ = StartRoutine(Run(true, {}));
}

void SeasonalPopupAnimator::PlayOutro(std::function<void()> onComplete) {
  // Nothing is visible to animate, so the callback runs at once.
  if (!object().ActiveInHierarchy()) {
    if (onComplete) onComplete();
    return;
  }
  StopRoutine(running_);
  running_ = StartRoutine(Run(false, std::move(onComplete)));
}

void SeasonalPopupAnimator::Apply(float k, bool intro) {
  // p is the share shown: an intro at k = 0.75 over a distance of 1600 puts the panel 400 below
  // home.
  const float p = intro ? k : 1 - k;
  if (panel) panel->position = panelHome_ + glm::vec2(0, 1) * (1 - p) * SlideDistance();  // y grows down
  if (dimGroup) dimGroup->alpha = std::clamp(p, 0.0f, 1.0f) * dimBaseAlpha_;
}

engine::scene::Routine SeasonalPopupAnimator::Run(bool intro, std::function<void()> onComplete) {
  // The minimum keeps t / d from dividing by zero.
  const float d = std::max(intro ? introDuration : outroDuration, 0.01f);
  const HermiteCurve& curve = intro ? introCurve : outroCurve;
  for (float t = 0; t < d; t += engine::time::Frame().unscaledDeltaTime) {
    Apply(curve.Evaluate(t / d), intro);
    co_await engine::scene::NextFrame{};
  }
  // The loop ends short of t = d, so the end pose is set explicitly.
  Apply(curve.Evaluate(1), intro);
  // Cleared before the callback, which may start another animation and store its id here.
  running_ = 0;
  if (onComplete) onComplete();
}

}  // namespace seasonal::ui
