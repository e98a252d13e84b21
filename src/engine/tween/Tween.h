#pragma once
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

// A handle to a tween: cheap to copy, and empty once the tween has ended or its record is gone. Every
// setter returns the handle for chaining and does nothing on an empty one:
//   tweens.Number(0, 1, 0.5f, set).SetEase(Ease::outBack).SetDelay(0.2f).OnComplete(done);
class Tween {
 public:
  Tween() = default;
  explicit Tween(Tweener& tweener) : ref_(&tweener) {}

  Tween& SetEase(Ease ease);
  Tween& SetEase(EaseCurve curve);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::restart);  // Tweener::kInfinite for endless
  // Real time: runs through slow motion and a time scale of 0.
  Tween& SetIgnoreTimeScale(bool ignore = true);
  Tween& SetRelative(bool relative = true);
  Tween& SetTarget(scene::Object& target);
  Tween& SetTarget(scene::Component& target);
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  // Runs when the tween ends by completion or by a kill, unless its target is gone.
  Tween& OnKill(std::function<void()> fn);
  Tween& Pause();
  Tween& Play();

  // Not ended and its target still there.
  bool IsActive() const;
  bool IsPlaying() const { return IsActive() && !ref_->paused; }
  float Elapsed() const;
  float Duration() const;  // of one loop
  // Ends the tween, optionally jumping to its end (and running onComplete) first.
  void Kill(bool complete = false);
  void Complete();

  Tweener* Get() const { return ref_.Get(); }

  // On the active scene's tweens (the persistent scene's when none is loaded); they end with that scene
  // unless given a target.
  static Tween Number(float from, float to, float seconds, std::function<void(float)> onValue);
  static Tween DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale = false);

 protected:
  scene::Ref<Tweener> ref_;
};

}  // namespace engine::tween
