#pragma once
#include "core/save/SingletonMB.h"
#include "engine/tween/Tween.h"

namespace battle::physics {

// Steps the scene's 2D and 3D worlds by script in whole fixed steps, each scaled by its own time scale,
// so that a fight can run in slow motion without touching the global time scale.
class Physics2DSimulationManager : public core::save::SingletonMB<Physics2DSimulationManager> {
 public:
  bool physicsSimulationActive = true;
  float timeScale = 1;
  float targetTimeScale = 1;
  float transitionSpeed = 2;  // change of the scale per second of frame time; 0: at once
  float fixedStep = 0.02f;    // seconds; the engine's fixed step unless the scene sets another

  void Awake() override;
  void Update(float dt) override;
  // Eases toward scale; with backToNormalTime > 0 eases back to 1 at 1 per second that many real
  // seconds later. A later call cancels a pending return.
  void SetTimeScale(float scale, float speed, float backToNormalTime);
  // One frame's easing and stepping for dt seconds of frame time; returns the steps run.
  int Advance(float dt);
  float Accumulated() const { return timer_; }

 private:
  float timer_ = 0;
  engine::tween::Tween tween_;
};

}  // namespace battle::physics
