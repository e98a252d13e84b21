#pragma once
#include <vector>
#include "core/controller/RoundHooks.h"

#include "engine/base/Watch.h"
#include "engine/scene/Component.h"

namespace battle::match {

class BattleTimer;

// The controller's timer hooks over the scene's battle timer. Lives on the controller's object, so its
// routine outlives the timer object it hides.
class TimerLink : public engine::scene::Comp<TimerLink>, public core::controller::TimerHooks {
 public:
  static constexpr float kHideAfter = 1;  // seconds of game time

  TimerLink() = default;
  TimerLink(const TimerLink&) = delete;

  engine::scene::Ref<battle::match::BattleTimer> timer;

  void Start() override;  // read-outs for test tools: "timer.seconds", "timer.suddenDeath"

  void InstantDisable() override;
  void Begin(bool armed, bool isBoss) override;
  void BeginStalemateLimit() override;
  void StopWalls() override;
  void HideCaptions(bool oldDesignToo) override;
  void FinishAndHide() override;

 private:
  engine::scene::Routine DisableTimer();
  uint64_t disableTimer_ = 0;
  std::vector<engine::base::Watch::Handle> watches_;
};

}  // namespace battle::match
