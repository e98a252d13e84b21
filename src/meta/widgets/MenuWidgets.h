#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine::ui {
class Button;
class Label;
class Rect;
}  // namespace engine::ui

// Small presentation components of the menus: motion, highlights, layout, a countdown, an input relay
// and coin bursts. None saves anything; each lives and ends with its object.
namespace meta::widgets {

// Turns its object by `eulerAngles` × `speed` degrees per second about its own axes.
class Rotate : public engine::scene::Comp<Rotate> {
 public:
  glm::vec3 eulerAngles{0, 0, 90};
  float speed = 1;
  void Update(float dt) override;
};

// Pulses a list of objects one after another, and again every `loopInterval` seconds (real time).
class PulseObjects : public engine::scene::Comp<PulseObjects> {
 public:
  std::vector<engine::scene::Ref<engine::scene::Object>> objectsToPulse;
  float pulseDuration = 0.2f;  // up, and again down
  float pulseScale = 1.1f;
  float delayBetweenPulses = 0.5f;
  float loopInterval = 5;
  void Start() override;
  void StartPulsing();

 private:
  engine::scene::Routine Loop();
  engine::scene::Routine PulseAfter(engine::scene::Ref<engine::scene::Object> target, float delay);
};

// Runs its actions in turn, one per activation, wrapping after the last.
class MultiTabButton : public engine::scene::Comp<MultiTabButton> {
 public:
  std::vector<std::function<void()>> actions;  // an empty entry is skipped
  int currState = 0;
  // Clamps currState into the list; call once the actions are set.
  void Clamp();
  void Activate();
};

// Three steps of a progress strip: only the step's block shows, with "k/3"; the last fires the reward.
class BlockSelector : public engine::scene::Comp<BlockSelector> {
 public:
  std::array<engine::scene::Ref<engine::scene::Object>, 3> blocks;
  engine::scene::Ref<engine::ui::Label> imageCount;
  std::function<void()> onReward;
  void SelectBlock(int step);  // 0 … 3
};

// Holds a button locked for a countdown each time the object is enabled, shown as "mm:ss".
class QuizCountdown : public engine::scene::Comp<QuizCountdown> {
 public:
  float countdownDuration = 30;  // seconds of game time
  engine::scene::Ref<engine::ui::Button> targetButton;
  engine::scene::Ref<engine::ui::Label> timerText;
  void OnEnable() override;
  void OnDisable() override;
  static std::string Format(float seconds);

 private:
  engine::scene::Routine Countdown();
  uint64_t running_ = 0;
};

// Puts a row of interface elements into a horizontal container when their widths sum to less than the
// container's width, else into a vertical one; checked every frame as the width changes.
class LayoutChooser : public engine::scene::Comp<LayoutChooser> {
 public:
  std::vector<engine::scene::Ref<engine::ui::Rect>> uiElements;
  engine::scene::Ref<engine::scene::Object> horizontalLayout, verticalLayout;
  engine::scene::Ref<engine::ui::Rect> containerRect;  // the object's own rect when unset
  static bool FitsInRow(const std::vector<float>& widths, float containerWidth);
  void Update(float dt) override;
  void UpdateLayout();

 private:
  float ContainerWidth() const;
  float previousContainerWidth_ = -1;
};

// The scale of a target along a slider: scaleX1 → scaleX2 over the first half, scaleX2 → scaleX3 after.
glm::vec3 ScaleAlong(float value, float maxValue, glm::vec3 scaleX1, glm::vec3 scaleX2, glm::vec3 scaleX3);

// A burst of coins out of a point on a circle, each then flying to the coin counter. The template is the
// object's first child (kept inactive); coins are interface objects placed in design units.
class CoinAnimScript : public engine::scene::Comp<CoinAnimScript> {
 public:
  static inline engine::scene::Ref<CoinAnimScript> Instance;  // the last one created
  engine::scene::Ref<engine::ui::Rect> endPos;
  std::function<float(float)> curve = [](float t) { return t * t; };
  std::vector<engine::scene::Ref<engine::scene::Object>> coins;  // in flight

  void Awake() override;
  void Update(float dt) override;
  void PlayAnim(int coinCount, glm::vec2 startPos);
  // Unit directions evenly spaced on a circle, the first along +x.
  static std::vector<glm::vec2> Directions(int coinCount);

 private:
  engine::scene::Routine Fly(engine::scene::Ref<engine::scene::Object> coin, glm::vec2 direction);
  float lastDt_ = 1.0f / 60;  // this frame's game seconds, read by the flights
};

}  // namespace meta::widgets
