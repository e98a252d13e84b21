#pragma once
#include <string>

namespace engine::anim {

class Animator;

struct StateInfo {
  const std::string& name;
  float length;  // seconds of one pass at the state's speed
  bool loop;
};

// Told when its state is entered and left. Shared by the copies of an animator, so it keeps no
// per-animator state of its own.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/) {}
};

}  // namespace engine::anim
