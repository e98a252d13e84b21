#pragma once
#include <functional>
#include <limits>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

class Tweens;

enum class LoopType {
  restart,  // each loop plays from the start again
  yoyo,     // every other loop plays backwards
};

// What a tween belongs to: once it is destroyed the tween ends without running another callback.
class Target {
 public:
  Target() = default;
  Target(scene::Object& object) : ref_(&object), kind_(Kind::object) {}              // NOLINT
  Target(scene::Component& component) : ref_(&component), kind_(Kind::component) {}  // NOLINT

  // True without a target: such a tween ends with its scene.
  bool Alive() const;
  const scene::Tracked* Get() const { return ref_.Get(); }
  bool IsSet() const { return kind_ != Kind::none; }

 private:
  enum class Kind { none, object, component };
  scene::Ref<scene::Tracked> ref_;
  Kind kind_ = Kind::none;
};

// A running animation, owned by its scene's Tweens or by a sequence. Timing: the delay passes, then `loops`
// loops of `duration` seconds each. Hold it through a Tween handle, never by pointer.
class Tweener : public scene::Tracked {
 public:
  static constexpr int kInfinite = -1;

  ~Tweener() override = default;

  float delay = 0;     // seconds before the first loop
  float duration = 0;  // seconds of one loop
  int loops = 1;       // kInfinite for endless
  LoopType loopType = LoopType::restart;
  Ease ease = kDefaultEase;
  EaseCurve curve;  // replaces ease when set
  bool ignoreTimeScale = false;
  bool paused = false;
  bool relative = false;  // the end value is an offset from the start value
  Target target;
  std::function<void()> onStart, onUpdate, onComplete, onKill;

  bool Infinite() const { return loops == kInfinite; }
  // Seconds of every loop after the delay; infinity for endless loops.
  float TotalDuration() const;
  float Elapsed() const { return elapsed_; }
  bool Ended() const { return ended_; }
  // Not ended and its target still there.
  bool Alive() const { return !ended_ && target.Alive(); }

  // Runs dt seconds of this tween and its callbacks; ends it after its completion.
  void Advance(float dt);
  // Shows the tween at `time` seconds past its delay and runs its update and completion callbacks.
  // Returns false once it is no longer alive.
  bool Seek(float time);
  // Jumps to the end (the end of the first loop for endless ones), runs onComplete, then ends.
  void Complete();
  // Ends now; onKill runs while the target lives.
  void Kill();
  // Lets a loop of a sequence run the completion callbacks again.
  virtual void Rewind() { completed_ = false; }

  Tweens* owner() const { return owner_; }

 protected:
  // Captures the start values, the first time the tween is shown.
  virtual void Begin() {}
  // Shows the tween at eased progress e (usually in [0, 1]); loop() tells which loop it is in.
  virtual void Apply(float e) = 0;
  int loop() const { return loop_; }
  float Shape(float t) const { return curve ? curve(t) : Evaluate(ease, t); }
  // Runs a callback; false when it killed this tween or its target.
  bool Call(const std::function<void()>& fn);

 private:
  friend class Tweens;
  void Render(float time);
  void RenderProgress(float t);

  Tweens* owner_ = nullptr;
  float delayPassed_ = 0;
  float elapsed_ = 0;
  int loop_ = 0;
  bool begun_ = false;
  bool completed_ = false;
  bool ended_ = false;
};

}  // namespace engine::tween
