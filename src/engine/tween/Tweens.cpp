/*
 * Keeps a scene's tweens in two lists and advances them once per frame. The factory methods build
 * a tweener and pass it to Add, which puts it in running_, or in added_ while Step is looping.
 * Ended tweens and slots emptied by Take stay in the lists until Step sweeps them, so lookups test
 * for null and Alive first. After the sweep, Step moves added_ into running_.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace engine::tween {

Tweens::~Tweens() = default;

Tweens& Tweens::Active() {
  auto& engine = scene::Engine::Get();
  return Of(engine.HasActive() ? engine.Active() : engine.Persistent());
}

Tween Tweens::Add(std::unique_ptr<Tweener> tweener) {
  // Taken before the move below empties the pointer; the tweener itself stays put on the heap, so
  // the reference holds.
  Tweener& t = *tweener;
  t.owner_ = this;
  (stepping_ ? added_ : running_).push_back(std::move(tweener));
  return Tween(t);
}

Tween Tweens::Number(float from, float to, float seconds, std::function<void(float)> onValue) {
  return FromTo<float>(std::move(onValue), from, to, seconds);
}

Tween Tweens::Color(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 to,
                    float seconds) {
  return To<glm::vec4>(std::move(getter), std::move(setter), to, seconds);
}

Tween Tweens::Fade(const std::function<glm::vec4()>& getter, std::function<void(glm::vec4)> setter,
                   float alpha, float seconds) {
  auto get = [getter] { return getter().a; };
  // Reads the colour afresh on each write, so changes made to r, g and b during the fade survive.
  auto set = [getter, setter = std::move(setter)](float a) {
    glm::vec4 c = getter();
    c.a = a;
    setter(c);
  };
  return To<float>(get, set, alpha, seconds);
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale) {
  auto t = std::make_unique<CallTweener>(std::move(fn));
  // The duration stays 0, so the delay is the whole wait; -2 seconds becomes 0.
  t->delay = std::max(0.0f, seconds);
  t->ignoreTimeScale = ignoreTimeScale;
  return Add(std::move(t));
}

Tween Tweens::DelayedCall(scene::Component& owner, float seconds, std::function<void()> fn,
                          bool ignoreTimeScale) {
  return DelayedCall(seconds, std::move(fn), ignoreTimeScale).SetTarget(owner);
}

Sequence Tweens::MakeSequence() {
  auto s = std::make_unique<SequenceTweener>();
  SequenceTweener& ref = *s;
  Add(std::move(s));
  return Sequence(ref);
}

std::unique_ptr<Tweener> Tweens::Take(Tweener& tweener) {
  if (tweener.Ended()) return nullptr;
  for (auto* list : {&running_, &added_})
    for (auto& slot : *list)
      if (slot.get() == &tweener) return std::move(slot);  // leaves an empty slot, dropped after the step
  return nullptr;
}

template <class F>
int Tweens::ForEachOf(const scene::Tracked* target, F&& f) {
  int count = 0;
  // Sizes taken first: tweens made by the callbacks that run here are not touched.
  const size_t running = running_.size(), added = added_.size();
  for (size_t i = 0; i < running + added; ++i) {
    Tweener* t = i < running ? running_[i].get() : added_[i - running].get();
    // Checked just before each call, since an earlier callback may have ended this tween; those
    // are not counted. A null target matches every live tween, even one without a target.
    if (!t || !t->Alive() || (target && t->target.Get() != target)) continue;
    ++count;
    f(*t);
  }
  return count;
}

int Tweens::Kill(const scene::Tracked& target, bool complete) {
  return ForEachOf(&target, [complete](Tweener& t) { complete ? t.Complete() : t.Kill(); });
}

int Tweens::KillAll(bool complete) {
  return ForEachOf(nullptr, [complete](Tweener& t) { complete ? t.Complete() : t.Kill(); });
}

bool Tweens::IsTweening(const scene::Tracked& target) const {
  return std::any_of(running_.begin(), running_.end(),
                     [&](auto& t) { return t && t->Alive() && t->target.Get() == &target; }) ||
         std::any_of(added_.begin(), added_.end(),
                     [&](auto& t) { return t && t->Alive() && t->target.Get() == &target; });
}

size_t Tweens::Count() const {
  auto alive = [](const std::unique_ptr<Tweener>& t) { return t && t->Alive(); };
  return static_cast<size_t>(std::count_if(running_.begin(), running_.end(), alive) +
                             std::count_if(added_.begin(), added_.end(), alive));
}

void Tweens::AfterUpdate(const time::Time& time) { Step(time.deltaTime, time.unscaledDeltaTime); }

void Tweens::Step(float gameSeconds, float realSeconds) {
  // From here Add fills added_, so running_ cannot grow under the loop and a new tween is not
  // advanced in the frame that made it.
  stepping_ = true;
  for (size_t i = 0; i < running_.size(); ++i)
    if (Tweener* t = running_[i].get()) t->Advance(t->ignoreTimeScale ? realSeconds : gameSeconds);
  stepping_ = false;
  // Also drops tweens whose target died without Kill being called. The others keep their order,
  // and new ones join behind them.
  std::erase_if(running_, [](const std::unique_ptr<Tweener>& t) { return !t || !t->Alive(); });
  for (auto& t : added_)
    if (t) running_.push_back(std::move(t));
  added_.clear();
}

}  // namespace engine::tween
