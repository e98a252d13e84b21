/*
 * Drives the menus' small motions, the button lock and the layout switches; the components here
 * work independently of one another. Timed work runs as routines on the owning component: the
 * pulse loop waits in real time, the countdown in game time, keeping its routine's id so that it
 * can be stopped. Layout and zoom react to a changed width or slider value instead. References are
 * tested before use, as a target may be unset or gone when a frame or routine reaches it.
 */
#include "meta/widgets/MenuWidgets.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numeric>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Transforms.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"

namespace meta::widgets {

using engine::scene::NextFrame;
using engine::scene::Object;
using engine::scene::RealSeconds;
using engine::scene::Ref;
using engine::scene::Routine;
using engine::scene::Seconds;

void Rotate::Update(float dt) {
  auto& rotation = transform().localRotation;
  // Multiplying on the right applies the step in the object's own frame. With the default angles
  // and speed, a dt of 0.5 adds 45 degrees about z.
  rotation = rotation * glm::quat(glm::radians(eulerAngles * speed * dt));
}

void PulseObjects::Start() { StartRoutine(Loop()); }

Routine PulseObjects::Loop() {
  for (;;) {
    // The round is not awaited, so the interval runs from start to start: by default three objects
    // pulse at 0, 0.5 and 1 s, and again from 5 s.
    StartPulsing();
    co_await RealSeconds{loopInterval};
  }
}

// An unset entry keeps its slot in the timing: with the second of three missing, the third still
// waits twice the delay.
void PulseObjects::StartPulsing() {
  for (size_t i = 0; i < objectsToPulse.size(); ++i)
    if (objectsToPulse[i])
      StartRoutine(PulseAfter(objectsToPulse[i], delayBetweenPulses * static_cast<float>(i)));
}

Routine PulseObjects::PulseAfter(Ref<Object> target, float delay) {
  if (delay > 0) co_await RealSeconds{delay};
  // The object may have been destroyed during the wait.
  if (!target) co_return;
  // Two yoyo loops go up and back to the starting scale, ignoring the time scale just as the waits
  // do.
  engine::ui::ScaleTo(*target, pulseScale, pulseDuration)
      .SetLoops(2, engine::tween::LoopType::yoyo)
      .SetIgnoreTimeScale();
}

void MultiTabButton::Clamp() {
  if (actions.empty()) throw std::logic_error("MultiTabButton: no actions to cycle through");
  // With three actions, 7 becomes 2 and -1 becomes 0.
  currState = std::clamp(currState, 0, static_cast<int>(actions.size()) - 1);
}

// Indexes without a range check, so currState must already lie within the list. An empty entry
// runs nothing but still moves the state on.
void MultiTabButton::Activate() {
  if (actions.empty()) return;
  if (auto& action = actions[static_cast<size_t>(currState)]) action();
  currState = (currState + 1) % static_cast<int>(actions.size());
}

// Step 3 matches no block index, so all blocks hide while the label reads "3/3". The reward fires
// at each call with 3 or more, not just the first.
void BlockSelector::SelectBlock(int step) {
  for (int i = 0; i < 3; ++i)
    if (auto* b = blocks[static_cast<size_t>(i)].Get()) b->SetActive(i == step);
  if (auto* label = imageCount.Get()) label->text = fmt::format("{}/3", std::clamp(step, 0, 3));
  if (step >= 3 && onReward) onReward();
}

std::string QuizCountdown::Format(float seconds) {
  // Rounds down and stops at zero: 75.9 gives "01:15", a negative time "00:00".
  const int whole = std::max(0, static_cast<int>(std::floor(seconds)));
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void QuizCountdown::OnEnable() {
  if (auto* b = targetButton.Get()) b->interactable = false;
  if (running_) StopRoutine(running_);
  running_ = StartRoutine(Countdown());
}

void QuizCountdown::OnDisable() {
  if (running_) StopRoutine(running_);
  running_ = 0;
}

Routine QuizCountdown::Countdown() {
  for (float t = countdownDuration; t > 0; t -= 1) {
    if (auto* label = timerText.Get()) label->text = Format(t);
    co_await Seconds{1};
  }
  if (auto* label = timerText.Get()) label->text = Format(0);
  if (auto* b = targetButton.Get()) b->interactable = true;
  // The routine ends here, so a later OnDisable has nothing to stop.
  running_ = 0;
}

bool LayoutChooser::FitsInRow(const std::vector<float>& widths, float containerWidth) {
  // An exact fit does not count: 100 + 200 in a container of 300 goes vertical.
  return std::accumulate(widths.begin(), widths.end(), 0.0f) < containerWidth;
}

void LayoutChooser::Awake() {
  if (targetCanvas) canvasRect = targetCanvas->Get<engine::ui::Rect>();
}

float LayoutChooser::ContainerWidth() const {
  if (auto* r = containerRect.Get()) return r->box().Size().x;
  if (auto* c = canvasRect.Get()) return c->box().Size().x;
  engine::base::Log::Warning(
      "LayoutChooser: No container or canvas reference found. Using screen width instead.");
  const auto* own = object().Get<engine::ui::Rect>();
  // A missing or zero scale counts as 1, which avoids dividing by zero. A screen 1920 wide at
  // scale 2 gives 960.
  const float scale = own && own->scale() > 0 ? own->scale() : 1;
  return engine::input::Input::Get().ScreenSize().x / scale;  // in design units, as the elements' widths
}

void LayoutChooser::UpdateLayout() {
  std::vector<float> widths;
  for (auto& e : uiElements)
    if (e) widths.push_back(e->box().Size().x);
  Object* into = (FitsInRow(widths, ContainerWidth()) ? horizontalLayout : verticalLayout).Get();
  if (!into) return;
  for (auto& e : uiElements)
    if (e && e->object().parent() != into) e->object().SetParent(into);
}

void LayoutChooser::Update(float) {
  const float width = ContainerWidth();
  // The initial -1 lets the first frame through. A change in the elements' own widths is not
  // noticed here; that needs a direct call to UpdateLayout.
  if (width == previousContainerWidth_) return;
  previousContainerWidth_ = width;
  UpdateLayout();
}

glm::vec3 ScaleAlong(float value, float maxValue, glm::vec3 scaleX1, glm::vec3 scaleX2, glm::vec3 scaleX3) {
  const float half = maxValue * 0.5f;
  // Written as a negation so that a NaN maximum also ends here, along with zero and negative ones.
  if (!(half > 0)) return scaleX1;
  if (value <= half) return glm::mix(scaleX1, scaleX2, std::clamp(value / half, 0.0f, 1.0f));
  // With a maximum of 100, the value 75 gives (75 - 50) / 50 = 0.5, midway between scaleX2 and
  // scaleX3.
  return glm::mix(scaleX2, scaleX3, std::clamp((value - half) / half, 0.0f, 1.0f));
}

void ScaleAndPositionInterpolator::Start() {
  if (auto* s = slider.Get()) Listen(s->onValueChanged, [this](float value) { Apply(value); });
}

void ScaleAndPositionInterpolator::Apply(float value) {
  auto* s = slider.Get();
  auto* target = targetObject.Get();
  if (!s || !target) return;
  // The interface zooms uniformly: the blend's x is the zoom.
  target->zoom = ScaleAlong(value, s->max, scaleX1, scaleX2, scaleX3).x;
}

}  // namespace meta::widgets
