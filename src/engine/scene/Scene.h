#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine::time {
struct Time;
}

namespace engine::scene {

// Per-scene machinery (physics worlds, tweens, renderer state) created on first request and destroyed
// with the scene, after its objects. Hooks run in creation order.
class SceneService {
 public:
  virtual ~SceneService() = default;
  virtual void FixedStep(float /*dt*/) {}
  // After all Updates and routines, before LateUpdate.
  virtual void AfterUpdate(const time::Time& /*time*/) {}
  virtual void EndOfFrame() {}
};

// Owns a tree of objects and runs their components. A scene is rebuilt at every load.
class Scene {
 public:
  explicit Scene(std::string name);
  Scene(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  Object& Create(std::string objectName, Object* parent = nullptr);
  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

  // The first object with this name, depth first, active or not; nullptr when none.
  Object* Find(std::string_view objectName) const;
  template <class T>
  T* FindComponent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const;

  template <class T>
  T& Service();
  template <class T>
  T* FindService() const;

  // The frame phases, run by the Engine in this order.
  void StartPending();
  void FixedStep(float dt);
  void UpdateAll(float dt);
  void RunRoutines(const time::Time& time);
  void RunServices(const time::Time& time);
  void LateUpdateAll(float dt);
  void EndOfFrame();
  void Broadcast(const std::function<void(Component&)>& call);

  size_t ObjectCount() const;

 private:
  friend class Object;
  friend class Component;
  void Register(Component& c);
  void Unregister(Component& c);
  void QueueStart(Component& c) { toStart_.push_back(Ref<Component>(c)); }
  void QueueDestroy(Object& o) { toDestroyObjects_.push_back(Ref<Object>(o)); }
  void QueueDestroy(Component& c) { toDestroyComponents_.push_back(Ref<Component>(c)); }
  static void TearDown(Object& o);
  std::unique_ptr<Object> Detach(Object& root);
  void Adopt(std::unique_ptr<Object> root);
  uint64_t AddRoutine(Component& owner, Routine routine);
  void StopRoutines(const Component& owner, uint64_t id);
  void ForEachLive(const std::function<void(Component&)>& call);

  struct RoutineEntry {
    Ref<Component> owner;
    Routine routine;
    uint64_t id;
  };

  std::string name_;
  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Component*> components_;  // in creation order; destroyed ones become null until compacted
  std::vector<Ref<Component>> toStart_;
  std::vector<Ref<Object>> toDestroyObjects_;
  std::vector<Ref<Component>> toDestroyComponents_;
  size_t deadComponents_ = 0;
  std::vector<RoutineEntry> routines_;
  uint64_t nextRoutine_ = 1;
  std::vector<std::pair<std::type_index, std::unique_ptr<SceneService>>> services_;
};

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
  for (auto& root : roots_)
    if (auto* t = root->GetInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindComponents(bool includeInactive) const {
  std::vector<T*> out;
  for (auto& root : roots_)
    for (auto* t : root->GetAllInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T& Scene::Service() {
  if (auto* s = FindService<T>()) return *s;
  auto service = std::make_unique<T>(*this);
  T& ref = *service;
  services_.emplace_back(std::type_index(typeid(T)), std::move(service));
  return ref;
}

template <class T>
T* Scene::FindService() const {
  for (auto& [type, s] : services_)
    if (type == std::type_index(typeid(T))) return static_cast<T*>(s.get());
  return nullptr;
}

}  // namespace engine::scene
