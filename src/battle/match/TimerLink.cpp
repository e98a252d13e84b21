/*
 * Passes the controller's timer calls on to the scene's battle timer and skips them when there is
 * none. The starting calls activate the timer's object before they arm it. Of the two endings,
 * InstantDisable hides the object at once, while FinishAndHide leaves it up for kHideAfter seconds
 * through a routine.
 */
#include "battle/match/TimerLink.h"

#include "battle/match/BattleTimer.h"
#include "battle/match/Sprint1Container.h"
#include "engine/scene/Scene.h"

namespace battle::match {

using battle::match::Sprint1Container;

void TimerLink::Start() {
  using engine::base::Watch;
  // The read-outs capture a copy of the reference, not this, and give 0 when it is empty.
  engine::scene::Ref<battle::match::BattleTimer> t = timer;
  watches_.push_back(Watch::Number("timer.seconds", [t] { return t ? t->currentTime : 0.0; }));
  watches_.push_back(
      Watch::Number("timer.suddenDeath", [t] { return t && t->isDestroyStarted ? 1.0 : 0.0; }));
}

void TimerLink::InstantDisable() {
  // A hide still pending from FinishAndHide would otherwise switch the object off later, even if
  // it had been shown again by then.
  if (disableTimer_) StopRoutine(disableTimer_);
  disableTimer_ = 0;
  if (!timer) return;
  timer->object().SetActive(false);
  timer->InstantDisableTimer();
}

void TimerLink::Begin(bool armed, bool isBoss) {
  if (!timer) return;
  timer->object().SetActive(true);
  if (armed) timer->EnableTimer(isBoss);
}

void TimerLink::BeginStalemateLimit() {
  if (!timer) return;
  timer->object().SetActive(true);
  timer->EnableStalemateLimit();
}

void TimerLink::StopWalls() {
  if (timer) timer->StopWalls();
}

void TimerLink::HideCaptions(bool oldDesignToo) {
  auto& holder = Sprint1Container::Of(scene());
  if (holder.timerUI) holder.timerUI->SetActive(false);
  if (oldDesignToo && holder.timerUIOld) holder.timerUIOld->SetActive(false);
}

void TimerLink::FinishAndHide() {
  if (disableTimer_) StopRoutine(disableTimer_);
  disableTimer_ = StartRoutine(DisableTimer());
}

engine::scene::Routine TimerLink::DisableTimer() {
  if (timer) timer->DisableTimer();
  co_await engine::scene::Seconds{kHideAfter};
  // Tested again because the timer may have gone during the wait.
  if (timer) timer->object().SetActive(false);
}

}  // namespace battle::match
