/*
 * Drives one tween from time to value: Advance uses up the delay and moves the clock, Seek renders
 * and runs callbacks, and Render turns time into a loop and a progress for Apply. Callbacks may
 * kill the tween, so the steps that run them check Alive before going on.
 */
#include "engine/tween/Tweener.h"

#include <cmath>

namespace engine::tween {

bool Target::Alive() const {
  switch (kind_) {
    case Kind::none: return true;
    case Kind::object: {
      auto* o = static_cast<const scene::Object*>(ref_.Get());
      return o && !o->IsDestroyed();
    }
    case Kind::component: {
      auto* c = static_cast<const scene::Component*>(ref_.Get());
      return c && !c->IsDestroyed();
    }
  }
  return false;
}

float Tweener::TotalDuration() const {
  if (Infinite()) return std::numeric_limits<float>::infinity();
  return duration * static_cast<float>(std::max(loops, 1));
}

bool Tweener::Call(const std::function<void()>& fn) {
  if (fn) fn();
  return Alive();
}

void Tweener::Advance(float dt) {
  if (!Alive() || paused) return;
  if (delayPassed_ < delay) {
    delayPassed_ += dt;
    if (delayPassed_ < delay) return;
    // The part of the frame beyond the delay is kept: a delay of 0.2 and two frames of 0.15 leave
    // 0.1 to play.
    dt = delayPassed_ - delay;
  }
  elapsed_ += dt;
  if (!Infinite()) elapsed_ = std::min(elapsed_, TotalDuration());
  if (!Seek(elapsed_)) return;
  // Ending happens here and not in Seek, so a sequence can move a finished nested tween back
  // again.
  if (completed_) Kill();
}

bool Tweener::Seek(float time) {
  if (!Alive()) return false;
  Render(time);
  if (!Alive() || !Call(onUpdate)) return false;
  if (!Infinite() && time >= TotalDuration() && !completed_) {
    completed_ = true;
    if (!Call(onComplete)) return false;
  }
  return true;
}

void Tweener::Complete() {
  if (!Alive()) return;
  delayPassed_ = delay;
  if (Infinite()) {
    RenderProgress(1);
  } else {
    elapsed_ = TotalDuration();
    Render(elapsed_);
  }
  if (!Alive()) return;
  if (!completed_) {
    completed_ = true;
    if (!Call(onComplete)) return;
  }
  Kill();
}

void Tweener::Kill() {
  if (ended_) return;
  // Set before onKill runs, so a Kill made from that callback returns at once.
  ended_ = true;
  if (target.Alive() && onKill) onKill();
}

void Tweener::Render(float time) {
  float t = 1;
  if (duration > 0) {
    const bool atEnd = !Infinite() && time >= TotalDuration();
    // At the very end the division would open one loop too many: 3 loops of 1 s at time 3 would
    // give loop 3 at progress 0, not loop 2 at progress 1.
    loop_ = atEnd ? std::max(loops, 1) - 1 : static_cast<int>(std::floor(time / duration));
    t = atEnd ? 1.0f : (time - static_cast<float>(loop_) * duration) / duration;
  } else {
    loop_ = std::max(loops, 1) - 1;
  }
  if (loopType == LoopType::yoyo && loop_ % 2 == 1) t = 1 - t;
  RenderProgress(t);
}

void Tweener::RenderProgress(float t) {
  // Begin waits for the first render, so under Advance it runs after the delay.
  if (!begun_) {
    begun_ = true;
    Begin();
    if (!Call(onStart)) return;
  }
  Apply(Shape(t));
}

}  // namespace engine::tween
