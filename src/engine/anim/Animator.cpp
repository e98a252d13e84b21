/*
 * Drives a controller's states from Advance, which Update calls each frame: it takes a due
 * transition, moves time_ on, samples the clip through the bindings and raises the events passed.
 * Enter sets state_, clip_ and time_ for a new state, and Resolve rebuilds the bindings for its
 * clip. Behaviours and event listeners run in the middle of this and may play another state or
 * destroy the animator, so entries_ and IsDestroyed are checked after they are called.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace engine::anim {
namespace {
std::string Key(const std::string& path, const std::string& property) { return path + "/" + property; }
}  // namespace

Animator::Animator(const Animator& other)
    : Comp<Animator>(other),
      ignoreTimeScale(other.ignoreTimeScale),
      speed(other.speed),
      controller_(other.controller_),
      bools_(other.bools_),
      ints_(other.ints_),
      behaviours_(other.behaviours_) {}

// state_, clip_ and the bindings point into the old controller, so they are dropped with it and
// the next Advance enters the new start state. OnStateExit is not called; bools, ints and triggers
// set on the animator stay.
void Animator::SetController(std::shared_ptr<const Controller> controller) {
  controller_ = std::move(controller);
  state_ = nullptr;
  clip_ = nullptr;
  bindings_.clear();
}

bool Animator::GetBool(const std::string& name) const {
  if (auto it = bools_.find(name); it != bools_.end()) return it->second;
  if (controller_)
    if (auto it = controller_->bools.find(name); it != controller_->bools.end()) return it->second;
  return false;
}

int Animator::GetInt(const std::string& name) const {
  if (auto it = ints_.find(name); it != ints_.end()) return it->second;
  if (controller_)
    if (auto it = controller_->ints.find(name); it != controller_->ints.end()) return it->second;
  return 0;
}

const std::string& Animator::CurrentState() const {
  static const std::string none;
  return state_ ? state_->name : none;
}

float Animator::StateLength() const { return clip_ ? clip_->Length() : 0.0f; }

float Animator::NormalizedTime() const {
  const float length = StateLength();
  return length > 0 ? time_ / length : 0.0f;
}

// Needs a current state. A 2 s clip with state speed 2 and animator speed 2 gives 2 / 4 = 0.5 s;
// at rate 0 the plain length is reported, which avoids dividing by zero.
StateInfo Animator::Info() const {
  const float rate = std::abs(state_->speed * speed);
  return StateInfo{state_->name, rate > 0 ? StateLength() / rate : StateLength(), state_->loop};
}

bool Animator::Play(const std::string& state) {
  const StateDef* def = controller_ ? controller_->FindState(state) : nullptr;
  if (!def) {
    base::Log::Warning("Animator on '{}': no state '{}'", object().name, state);
    return false;
  }
  Enter(*def);
  return true;
}

void Animator::Bind(const std::string& property, Setter setter, const std::string& path) {
  custom_[Key(path, property)] = std::move(setter);
  if (clip_) Resolve();
}

void Animator::AddBehaviour(const std::string& state, std::shared_ptr<StateBehaviour> behaviour) {
  behaviours_.emplace(state, std::move(behaviour));
}

Animator::Setter Animator::BuiltIn(const std::string& path, const std::string& property) {
  scene::Object* target = path.empty() ? &object() : object().Find(path);
  if (!target) return nullptr;
  // The setter holds a Ref and looks it up on each call, so a target destroyed while the clip
  // plays is skipped.
  scene::Ref<scene::Object> ref(target);
  auto on = [ref](auto apply) {
    return [ref, apply](glm::vec4 v) {
      if (scene::Object* o = ref.Get()) apply(*o, v);
    };
  };
  if (property == "position") return on([](scene::Object& o, glm::vec4 v) { o.transform.localPosition = v; });
  if (property == "scale") return on([](scene::Object& o, glm::vec4 v) { o.transform.localScale = v; });
  if (property == "rotation")
    return on([](scene::Object& o, glm::vec4 v) {
      o.transform.localRotation = glm::quat(glm::radians(glm::vec3(v)));
    });
  if (property == "angle") return on([](scene::Object& o, glm::vec4 v) { o.transform.SetLocalAngleZ(v.x); });
  if (property == "active") return on([](scene::Object& o, glm::vec4 v) { o.SetActive(v.x >= 0.5f); });
  return nullptr;
}

void Animator::Resolve() {
  bindings_.clear();
  for (const Track& track : clip_->tracks) {
    // A custom setter wins over a built-in of the same name; a track that nothing takes is left
    // out and the others still play.
    auto custom = custom_.find(Key(track.path, track.property));
    Setter set = custom != custom_.end() ? custom->second : BuiltIn(track.path, track.property);
    if (!set) {
      base::Log::Warning("Animator on '{}': nothing takes '{}' at '{}' in clip '{}'", object().name,
                         track.property, track.path, clip_->name);
      continue;
    }
    bindings_.push_back({&track, std::move(set)});
  }
}

void Animator::Sample(float time) {
  for (const Binding& b : bindings_) b.set(b.track->Sample(time));
}

// Order matters: exit behaviours run while the old state is current, then the fields change, the
// first pose is applied, and enter behaviours and time-0 events follow. A callback that enters
// another state raises entries_, and this call then returns rather than overwrite the newer state.
void Animator::Enter(const StateDef& state) {
  if (state_) {
    const StateInfo left = Info();
    const uint64_t entry = entries_;
    for (auto [it, end] = behaviours_.equal_range(state_->name); it != end; ++it) {
      it->second->OnStateExit(*this, left);
      if (IsDestroyed() || entries_ != entry) return;
    }
  }
  const uint64_t entry = ++entries_;
  state_ = &state;
  clip_ = controller_->ClipOf(state);
  time_ = 0;
  bindings_.clear();
  if (!clip_) return;
  Resolve();
  Sample(0);
  const StateInfo entered = Info();
  for (auto [it, end] = behaviours_.equal_range(state.name); it != end; ++it) {
    it->second->OnStateEnter(*this, entered);
    if (IsDestroyed() || entries_ != entry) return;
  }
  // -1 lets an event at time 0 through, since RaiseEvents excludes its lower bound.
  RaiseEvents(-1, 0);
}

// Takes events in (from, to]: steps 0.2 to 0.5 and 0.5 to 0.7 raise an event at 0.5 once, in the
// first.
bool Animator::RaiseEvents(float from, float to) {
  const uint64_t entry = entries_;
  for (const ClipEvent& e : clip_->events) {
    if (e.time <= from || e.time > to) continue;
    animationEvent.Raise(e.name);
    if (IsDestroyed() || entries_ != entry) return false;
  }
  return true;
}

bool Animator::Holds(const Condition& c) const {
  switch (c.kind) {
    case Condition::Kind::trigger: return triggers_.count(c.parameter) > 0;
    case Condition::Kind::boolIs: return GetBool(c.parameter) == (c.value != 0);
    case Condition::Kind::intEquals: return GetInt(c.parameter) == c.value;
    case Condition::Kind::intGreater: return GetInt(c.parameter) > c.value;
    case Condition::Kind::intLess: return GetInt(c.parameter) < c.value;
  }
  return false;
}

bool Animator::TryTransitions(bool atEnd) {
  for (const TransitionDef& t : controller_->transitions) {
    if (t.atEnd != atEnd || (!t.from.empty() && t.from != state_->name)) continue;
    if (t.from.empty() && t.to == state_->name) continue;  // "any state" does not re-enter itself
    bool holds = true;
    for (const Condition& c : t.conditions) holds = holds && Holds(c);
    if (!holds) continue;
    // Used up before Enter, so a trigger set again by a behaviour or listener during the entry is
    // kept.
    for (const Condition& c : t.conditions)
      if (c.kind == Condition::Kind::trigger) triggers_.erase(c.parameter);
    if (const StateDef* to = controller_->FindState(t.to)) Enter(*to);
    return true;
  }
  return false;
}

void Animator::Advance(float dt) {
  if (!controller_ || IsDestroyed()) return;
  if (!state_) {
    const StateDef* first = controller_->StartState();
    if (!first) return;
    Enter(*first);
    if (IsDestroyed() || !state_) return;
  }
  TryTransitions(false);
  if (IsDestroyed() || !clip_) return;
  const uint64_t entry = entries_;
  const float length = clip_->Length();
  const float from = time_;
  time_ += dt * speed * state_->speed;
  bool ended = false;
  // With length 1, going from 0.9 to 1.2 raises the events in (0.9, 1], wraps to 0.2, samples
  // there and raises those up to 0.2. A loop of length 0 takes the other branch, since fmod by 0
  // gives no number.
  if (state_->loop && length > 0 && time_ >= length) {
    ended = true;
    if (!RaiseEvents(from, length)) return;
    time_ = std::fmod(time_, length);
    Sample(time_);
    if (!RaiseEvents(-1, time_)) return;
  } else {
    ended = !state_->loop && time_ >= length;  // a finished state keeps trying its atEnd transitions
    // time_ runs on past the end while the pose holds there; once `from` is at or beyond the
    // length no event fits the range, so none repeats.
    Sample(std::min(time_, length));
    if (!RaiseEvents(from, std::min(time_, length))) return;
  }
  if (ended && entries_ == entry) TryTransitions(true);
}

void Animator::Update(float dt) { Advance(ignoreTimeScale ? time::Frame().unscaledDeltaTime : dt); }

}  // namespace engine::anim
