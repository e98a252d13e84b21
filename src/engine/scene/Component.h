#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine::scene {

class Object;
class Scene;
class Transform;

// A Ref field of a component, seen without its type: deep copies redirect it, the reference replacer
// swaps it by name.
struct RefField {
  const char* name;
  std::function<Tracked*()> get;
  std::function<bool(Tracked*)> set;  // false when the target is not of the field's type
};

// Behaviour attached to an object. The engine calls, in this order:
//   Awake        once, when the object is first active in the hierarchy (at Add when it already is)
//   OnEnable     each time it becomes active and enabled
//   Start        once, at the start of the frame after, before its first FixedUpdate or Update
//   FixedUpdate  every fixed step of game time; Update every frame; LateUpdate after all updates
//   OnDisable    when it stops being active and enabled, and before OnDestroy
//   OnDestroy    at the end of the frame in which it, or its object, was destroyed
// OnPause, OnFocus and OnQuit are broadcast to every live component. Once destroyed, a component gets
// no further calls, and its routines and owned subscriptions end.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component& other) : Tracked(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  Object& object() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }
  // Destroys this component alone, at the end of the frame.
  void Destroy();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate(float /*dt*/) {}
  virtual void Update(float /*dt*/) {}
  virtual void LateUpdate(float /*dt*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

  // Keeps a subscription until this component is destroyed.
  void Own(Subscription subscription) { owned_.push_back(std::move(subscription)); }
  template <class... A, class F>
  void Listen(Event<A...>& event, F&& handler) {
    Own(event.Subscribe(std::forward<F>(handler)));
  }
  // Starts a routine owned by this component; it runs to its first wait now. Ends when the component is
  // destroyed or its object deactivated. Returns an id for StopRoutine, 0 when it finished at once.
  uint64_t StartRoutine(Routine routine);
  void StopRoutine(uint64_t id);
  void StopAllRoutines();

  virtual std::unique_ptr<Component> Clone() const = 0;
  virtual void ForEachRef(const std::function<void(RefField&)>& /*visit*/) {}

 private:
  friend class Object;
  friend class Scene;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable delivered and OnDisable not yet
  bool destroyed_ = false;
  bool destroyCalled_ = false;
  size_t registryIndex_ = 0;
  std::vector<Subscription> owned_;
};

namespace detail {
// Visits the Ref fields that a component's Describe names.
struct RefVisitor {
  const std::function<void(RefField&)>& visit;
  template <class T>
  void operator()(const char* name, Ref<T>& ref) {
    RefField f{name, [&ref]() -> Tracked* { return ref.Get(); },
               [&ref](Tracked* t) {
                 if (!t) {
                   ref.Reset();
                   return true;
                 }
                 T* typed = dynamic_cast<T*>(t);
                 if (!typed) return false;
                 ref = Ref<T>(typed);
                 return true;
               }};
    visit(f);
  }
  template <class T>
  void operator()(const char* name, std::vector<Ref<T>>& refs) {
    for (Ref<T>& ref : refs) (*this)(name, ref);
  }
  template <class T>
  void operator()(const char*, T&) {}
};

template <class D>
concept Described = requires(D& d, RefVisitor& v) {
  d.Describe(v);
};
}  // namespace detail

// Base of concrete components: gives deep copies and walks the Ref fields that the derived class lists in
//   template <class V> void Describe(V& v) { v("target", target); v("speed", speed); }
template <class Derived, class Base = Component>
class Comp : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    if constexpr (std::is_copy_constructible_v<Derived>) {
      return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    } else {
      return nullptr;
    }
  }
  void ForEachRef(const std::function<void(RefField&)>& visit) override {
    if constexpr (detail::Described<Derived>) {
      detail::RefVisitor v{visit};
      static_cast<Derived*>(this)->Describe(v);
    }
  }
};

}  // namespace engine::scene
