#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Controller.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine::anim {

// Plays a controller's states on its object and the objects below it. Each frame: transitions whose
// conditions hold are taken (a trigger is used up by the transition it fires), the state's time advances,
// its clip is sampled, the events passed are raised, and when the state reaches its end its atEnd
// transitions are tried. Transitions are immediate. A trigger no transition takes stays set.
class Animator : public scene::Comp<Animator> {
 public:
  using Setter = std::function<void(glm::vec4)>;

  Animator() = default;
  explicit Animator(std::shared_ptr<const Controller> controller) : controller_(std::move(controller)) {}
  // Copies the controller, parameters and behaviours, not the custom bindings or listeners; the copy
  // starts from the start state.
  Animator(const Animator& other);

  bool ignoreTimeScale = false;  // real time, for overlays that play through pauses
  float speed = 1;
  // Clip events by name. Listen with Component::Listen or keep the Subscription.
  scene::Event<const std::string&> animationEvent;

  void SetController(std::shared_ptr<const Controller> controller);
  const Controller* controller() const { return controller_.get(); }

  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const;
  void SetInt(const std::string& name, int value) { ints_[name] = value; }
  int GetInt(const std::string& name) const;

  // Enters a state now, from its start; false when there is no such state.
  bool Play(const std::string& state);
  // "" before the first state.
  const std::string& CurrentState() const;
  bool IsInState(const std::string& name) const { return state_ && state_->name == name; }
  float StateTime() const { return time_; }
  // The state's time over its length; past 1 for finished or looping states. 0 for a state of no length.
  float NormalizedTime() const;
  float StateLength() const;

  // A property of the object at `path` that the built-in ones (position, scale, rotation in Euler
  // degrees, angle about z, active) do not cover, such as a colour's alpha.
  void Bind(const std::string& property, Setter setter, const std::string& path = "");
  void AddBehaviour(const std::string& state, std::shared_ptr<StateBehaviour> behaviour);

  // Runs dt seconds (before speed); Update calls it with game or real time.
  void Advance(float dt);
  void Update(float dt) override;

 private:
  struct Binding {
    const Track* track;
    Setter set;
  };
  void Enter(const StateDef& state);
  void Resolve();  // the setters of the current clip's tracks
  void Sample(float time);
  bool RaiseEvents(float from, float to);  // false once the animator or its state changed hands
  bool TryTransitions(bool atEnd);
  bool Holds(const Condition& condition) const;
  Setter BuiltIn(const std::string& path, const std::string& property);
  StateInfo Info() const;

  std::shared_ptr<const Controller> controller_;
  const StateDef* state_ = nullptr;
  const Clip* clip_ = nullptr;
  float time_ = 0;
  uint64_t entries_ = 0;  // counts state entries, to notice a change from inside a callback
  std::set<std::string> triggers_;
  std::map<std::string, bool> bools_;
  std::map<std::string, int> ints_;
  std::map<std::string, Setter> custom_;  // by path + "/" + property
  std::vector<Binding> bindings_;
  std::multimap<std::string, std::shared_ptr<StateBehaviour>> behaviours_;
};

}  // namespace engine::anim
