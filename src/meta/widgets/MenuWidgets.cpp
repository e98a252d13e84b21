#include "meta/widgets/MenuWidgets.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numeric>

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Transforms.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

namespace meta::widgets {

using engine::scene::NextFrame;
using engine::scene::Object;
using engine::scene::RealSeconds;
using engine::scene::Ref;
using engine::scene::Routine;
using engine::scene::Seconds;

void Rotate::Update(float dt) {
  auto& rotation = transform().localRotation;
  rotation = rotation * glm::quat(glm::radians(eulerAngles * speed * dt));
}

void PulseObjects::Start() { StartRoutine(Loop()); }

Routine PulseObjects::Loop() {
  for (;;) {
    StartPulsing();
    co_await RealSeconds{loopInterval};
  }
}

void PulseObjects::StartPulsing() {
  for (size_t i = 0; i < objectsToPulse.size(); ++i)
    if (objectsToPulse[i])
      StartRoutine(PulseAfter(objectsToPulse[i], delayBetweenPulses * static_cast<float>(i)));
}

Routine PulseObjects::PulseAfter(Ref<Object> target, float delay) {
  if (delay > 0) co_await RealSeconds{delay};
  if (!target) co_return;
  engine::tween::Scale(target->transform, pulseScale, pulseDuration)
      .SetLoops(2, engine::tween::LoopType::yoyo)
      .SetIgnoreTimeScale();
}

void MultiTabButton::Clamp() {
  if (actions.empty()) throw std::logic_error("MultiTabButton: no actions to cycle through");
  currState = std::clamp(currState, 0, static_cast<int>(actions.size()) - 1);
}

void MultiTabButton::Activate() {
  if (actions.empty()) return;
  if (auto& action = actions[static_cast<size_t>(currState)]) action();
  currState = (currState + 1) % static_cast<int>(actions.size());
}

void BlockSelector::SelectBlock(int step) {
  for (int i = 0; i < 3; ++i)
    if (auto* b = blocks[static_cast<size_t>(i)].Get()) b->SetActive(i == step);
  if (auto* label = imageCount.Get()) label->text = fmt::format("{}/3", std::clamp(step, 0, 3));
  if (step >= 3 && onReward) onReward();
}

std::string QuizCountdown::Format(float seconds) {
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
  running_ = 0;
}

bool LayoutChooser::FitsInRow(const std::vector<float>& widths, float containerWidth) {
  return std::accumulate(widths.begin(), widths.end(), 0.0f) < containerWidth;
}

float LayoutChooser::ContainerWidth() const {
  if (auto* r = containerRect.Get()) return r->box().Size().x;
  if (auto* own = object().Get<engine::ui::Rect>()) return own->box().Size().x;
  return 0;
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
  if (width == previousContainerWidth_) return;
  previousContainerWidth_ = width;
  UpdateLayout();
}

glm::vec3 ScaleAlong(float value, float maxValue, glm::vec3 scaleX1, glm::vec3 scaleX2, glm::vec3 scaleX3) {
  const float half = maxValue * 0.5f;
  if (!(half > 0)) return scaleX1;
  if (value <= half) return glm::mix(scaleX1, scaleX2, std::clamp(value / half, 0.0f, 1.0f));
  return glm::mix(scaleX2, scaleX3, std::clamp((value - half) / half, 0.0f, 1.0f));
}

void CoinAnimScript::Awake() {
  Instance = Ref<CoinAnimScript>(this);
  if (!object().children().empty()) object().children().front()->SetActive(false);
}

void CoinAnimScript::Update(float dt) { lastDt_ = dt; }

std::vector<glm::vec2> CoinAnimScript::Directions(int coinCount) {
  std::vector<glm::vec2> out;
  for (int i = 0; i < coinCount; ++i) {
    const float a = glm::radians(360.0f / static_cast<float>(coinCount) * static_cast<float>(i));
    out.push_back({std::cos(a), std::sin(a)});
  }
  return out;
}

void CoinAnimScript::PlayAnim(int coinCount, glm::vec2 startPos) {
  if (object().children().empty() || coinCount <= 0) return;
  const Object& coinTemplate = *object().children().front();
  for (glm::vec2 direction : Directions(coinCount)) {
    Object& coin = coinTemplate.Clone(&object());
    if (auto* r = coin.Get<engine::ui::Rect>()) r->position = startPos;
    StartRoutine(Fly(Ref<Object>(&coin), direction));
  }
}

// Interface space runs y downward, so +y of a direction goes up the screen.
Routine CoinAnimScript::Fly(Ref<Object> coin, glm::vec2 direction) {
  if (!coin) co_return;
  coins.push_back(coin);
  coin->SetActive(true);
  auto& random = engine::base::Random::Cosmetic();
  const float distance = static_cast<float>(random.Range(100, 500));
  const float spreadTime = random.Range(0.5f, 0.9f);
  auto* rect = coin->Get<engine::ui::Rect>();
  const glm::vec2 target = rect->position + glm::vec2(direction.x, -direction.y) * distance;
  for (float t = 0; t < spreadTime && coin; t += lastDt_) {
    rect->position += (target - rect->position) * 0.1f;
    co_await NextFrame{};
  }
  if (coin && endPos) {
    const glm::vec2 from = rect->position;
    const glm::vec2 to = endPos->box().Center() - object().Get<engine::ui::Rect>()->box().min;
    for (float t = 0; t < 0.5f && coin; t += lastDt_) {
      rect->position = from + (to - from) * curve(std::clamp(t / 0.5f, 0.0f, 1.0f));
      co_await NextFrame{};
    }
  }
  std::erase(coins, coin);
  if (coin) coin->Destroy();
}

}  // namespace meta::widgets
