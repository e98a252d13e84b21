/*
 * Forwards calls on a handle to the tween's record, if that record can still be reached. Setters
 * go through With and return the handle, while the static makers pass on to the active scene's
 * Tweens.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Tweens.h"

namespace engine::tween {

namespace {
template <class F>
Tween& With(Tween& self, F&& f) {
  if (Tweener* t = self.Get()) f(*t);
  return self;
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
  return With(*this, [&](Tweener& t) {
    t.ease = ease;
    // Drops a curve set earlier, so the latest SetEase call decides.
    t.curve = nullptr;
  });
}
Tween& Tween::SetEase(EaseCurve curve) {
  return With(*this, [&](Tweener& t) { t.curve = std::move(curve); });
}
Tween& Tween::SetDelay(float seconds) {
  // Has no effect on a tween already placed in a sequence: Place has folded the delay into the
  // start, and Seek does not read it.
  return With(*this, [&](Tweener& t) { t.delay = seconds; });
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  return With(*this, [&](Tweener& t) {
    // Any negative count means endless, and 0 becomes 1, so a tween plays at least one loop.
    t.loops = loops < 0 ? Tweener::kInfinite : std::max(loops, 1);
    t.loopType = type;
  });
}
Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  return With(*this, [&](Tweener& t) { t.ignoreTimeScale = ignore; });
}
Tween& Tween::SetRelative(bool relative) {
  return With(*this, [&](Tweener& t) { t.relative = relative; });
}
Tween& Tween::SetTarget(scene::Object& target) {
  return With(*this, [&](Tweener& t) { t.target = Target(target); });
}
Tween& Tween::SetTarget(scene::Component& target) {
  return With(*this, [&](Tweener& t) { t.target = Target(target); });
}
Tween& Tween::OnStart(std::function<void()> fn) {
  return With(*this, [&](Tweener& t) { t.onStart = std::move(fn); });
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  return With(*this, [&](Tweener& t) { t.onUpdate = std::move(fn); });
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  return With(*this, [&](Tweener& t) { t.onComplete = std::move(fn); });
}
Tween& Tween::OnKill(std::function<void()> fn) {
  return With(*this, [&](Tweener& t) { t.onKill = std::move(fn); });
}
Tween& Tween::Pause() {
  return With(*this, [](Tweener& t) { t.paused = true; });
}
Tween& Tween::Play() {
  return With(*this, [](Tweener& t) { t.paused = false; });
}

bool Tween::IsActive() const {
  const Tweener* t = ref_.Get();
  // The record can outlive the tween's end, so finding it is not enough.
  return t && t->Alive();
}

float Tween::Elapsed() const { return ref_ ? ref_->Elapsed() : 0.0f; }
float Tween::Duration() const { return ref_ ? ref_->duration : 0.0f; }

void Tween::Kill(bool complete) {
  Tweener* t = ref_.Get();
  if (!t) return;
  if (complete) {
    // Complete runs onComplete and then calls the record's Kill itself, so both branches end the
    // tween the same way.
    t->Complete();
  } else {
    t->Kill();
  }
}

void Tween::Complete() { Kill(true); }

Tween Tween::Number(float from, float to, float seconds, std::function<void(float)> onValue) {
  return Tweens::Active().Number(from, to, seconds, std::move(onValue));
}

Tween Tween::DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale) {
  return Tweens::Active().DelayedCall(seconds, std::move(fn), ignoreTimeScale);
}

}  // namespace engine::tween
