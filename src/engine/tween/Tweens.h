#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTweener.h"

namespace engine::tween {

// The tweens of one scene: `scene.Service<tween::Tweens>()`. Advanced once a frame after the updates and
// routines, each tween by game or real time as it asks. A tween ends with its target and with the scene,
// then without running any callback; tweens made while the list is advancing start on the next frame.
class Tweens : public scene::SceneService {
 public:
  explicit Tweens(scene::Scene& /*scene*/) {}
  ~Tweens() override;

  static Tweens& Of(scene::Scene& scene) { return scene.Service<Tweens>(); }
  // The active scene's, or the persistent scene's when none is loaded.
  static Tweens& Active();

  template <class T>
  Tween To(std::function<T()> getter, std::function<void(T)> setter, T to, float seconds) {
    return Add(std::make_unique<ValueTweener<T>>(std::move(getter), std::move(setter), to, seconds));
  }
  template <class T>
  Tween FromTo(std::function<void(T)> setter, T from, T to, float seconds) {
    auto t = std::make_unique<ValueTweener<T>>(nullptr, std::move(setter), to, seconds);
    t->from = from;
    return Add(std::move(t));
  }
  Tween Number(float from, float to, float seconds, std::function<void(float)> onValue);
  // A colour (r, g, b, a in 0..1) toward `to`, or only its alpha, leaving r, g and b to others.
  Tween Color(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 to,
              float seconds);
  Tween Fade(const std::function<glm::vec4()>& getter, std::function<void(glm::vec4)> setter, float alpha,
             float seconds);
  // Runs fn after the delay; owned by the scene, or by a target given with SetTarget.
  Tween DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale = false);
  Tween DelayedCall(scene::Component& owner, float seconds, std::function<void()> fn,
                    bool ignoreTimeScale = false);
  Sequence MakeSequence();
  // Takes over a tween made elsewhere (a custom Tweener).
  Tween Add(std::unique_ptr<Tweener> tweener);

  // Ends every tween of the target, jumping each to its end first when complete is set. Returns how many.
  int Kill(const scene::Tracked& target, bool complete = false);
  int Complete(const scene::Tracked& target) { return Kill(target, true); }
  int KillAll(bool complete = false);
  bool IsTweening(const scene::Tracked& target) const;
  // Tweens not ended, nested ones not counted.
  size_t Count() const;

  void AfterUpdate(const time::Time& time) override;
  // One frame's advance by explicit times; AfterUpdate calls it.
  void Step(float gameSeconds, float realSeconds);

  // Removes a tween from this list for a sequence to own; null when it is not here.
  std::unique_ptr<Tweener> Take(Tweener& tweener);

 private:
  template <class F>
  int ForEachOf(const scene::Tracked* target, F&& f);

  std::vector<std::unique_ptr<Tweener>> running_;
  std::vector<std::unique_ptr<Tweener>> added_;  // made while stepping
  bool stepping_ = false;
};

}  // namespace engine::tween
