#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Control.h"

namespace engine::ui {
class Button;
class Label;
class Rect;
class Slider;
}  // namespace engine::ui

// Small presentation components of the menus: motion, pulses, layout, a countdown and the input relays.
// None saves anything; each lives and ends with its object.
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
// container's width, else into a vertical one; checked every frame as the width changes. The width is
// containerRect's, else the canvas rect's (taken from targetCanvas when made), else the screen's, with a
// warning at every such read.
class LayoutChooser : public engine::scene::Comp<LayoutChooser> {
 public:
  std::vector<engine::scene::Ref<engine::ui::Rect>> uiElements;
  engine::scene::Ref<engine::scene::Object> horizontalLayout, verticalLayout;
  engine::scene::Ref<engine::ui::Rect> containerRect;
  engine::scene::Ref<engine::scene::Object> targetCanvas;
  engine::scene::Ref<engine::ui::Rect> canvasRect;
  static bool FitsInRow(const std::vector<float>& widths, float containerWidth);
  void Awake() override;
  void Update(float dt) override;
  void UpdateLayout();

 private:
  float ContainerWidth() const;
  float previousContainerWidth_ = -1;
};

// The scale of a target along a slider: scaleX1 → scaleX2 over the first half, scaleX2 → scaleX3 after.
glm::vec3 ScaleAlong(float value, float maxValue, glm::vec3 scaleX1, glm::vec3 scaleX2, glm::vec3 scaleX3);

// Zooms its interface target along a slider's value (the x of ScaleAlong), from the first frame on.
class ScaleAndPositionInterpolator : public engine::scene::Comp<ScaleAndPositionInterpolator> {
 public:
  engine::scene::Ref<engine::ui::Slider> slider;
  engine::scene::Ref<engine::ui::Rect> targetObject;
  glm::vec3 scaleX1{1}, scaleX2{1}, scaleX3{1};
  void Start() override;
  void Apply(float value);
};

// Relays the press and the release of a pointer on its interface element.
class Tappable : public engine::scene::Comp<Tappable, engine::ui::Control> {
 public:
  std::function<void()> onPointerDown, onPointerUp;  // each only when set
  void OnPress(const engine::ui::PointerData&) override {
    if (onPointerDown) onPointerDown();
  }
  void OnRelease(const engine::ui::PointerData&) override {
    if (onPointerUp) onPointerUp();
  }
};

}  // namespace meta::widgets
