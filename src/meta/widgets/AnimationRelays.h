#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::anim {
class Animator;
}  // namespace engine::anim
namespace engine::render {
class ParticleSystem;
}  // namespace engine::render
namespace engine::scene {
class Object;
}  // namespace engine::scene

// Components that an animation drives through its events: they switch props, particles and loops.
namespace meta::widgets {

// Lets its object's looping animation run `numberOfCycles` times: the event "OnAnimationCycleEnd"
// counts a cycle, and after the last the parameter "IsLooping" goes false so the loop is left.
class AnimationCycleController : public engine::scene::Comp<AnimationCycleController> {
 public:
  static constexpr const char* kLoopingParameter = "IsLooping";
  static constexpr const char* kCycleEndEvent = "OnAnimationCycleEnd";
  int numberOfCycles = 1;
  int cycleCount = 0;
  bool isLooping = true;
  void Awake() override;
  void Update(float dt) override;
  void OnAnimationCycleEnd();

 private:
  engine::scene::Ref<engine::anim::Animator> animator_;
};

// Deactivates its own object (bound to an animation's end).
class DisableItself : public engine::scene::Comp<DisableItself> {
 public:
  void DisableThisObject();
};

// Switches three props in and out: one shows at a time, growing in with a little overshoot.
class AnimationEventsHandler : public engine::scene::Comp<AnimationEventsHandler> {
 public:
  static constexpr float kGrowSeconds = 0.3f;
  static constexpr float kShrinkSeconds = 0.2f;
  engine::scene::Ref<engine::scene::Object> brushObject, brushParticle, shieldObject, swordObject;

  void Awake() override;
  void ActivateObject() { Show(brushObject); }
  void ActivateShield() { Show(shieldObject); }
  void ActivateSword() { Show(swordObject); }
  void DeactivateObject() { Hide(brushObject); }
  void DeactivateShield() { Hide(shieldObject); }
  void DeactivateSword() { Hide(swordObject); }
  void ActivateParticle();
  void DeactivateParticle();

 private:
  void Show(const engine::scene::Ref<engine::scene::Object>& prop);
  void Hide(const engine::scene::Ref<engine::scene::Object>& prop);
};

// A puff of smoke restarted by the potion's animation.
class PotionAnimController : public engine::scene::Comp<PotionAnimController> {
 public:
  engine::scene::Ref<engine::render::ParticleSystem> puff;
  void ActivatePuff();
  void ActivateParticle2() {}  // an event of the animation that asks for nothing
};

// Plays its particle effect when an interface animation asks.
class UIParticlePlayer : public engine::scene::Comp<UIParticlePlayer> {
 public:
  engine::scene::Ref<engine::render::ParticleSystem> ps;
  void PlayPS();
};

}  // namespace meta::widgets
