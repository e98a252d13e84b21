#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine::scene {

class Scene;

// A node of a scene: a name, a transform, children and components. Owned by its parent or its scene;
// hold it elsewhere as a Ref<Object>. Destroy() takes effect at the end of the frame.
class Object : public Tracked {
 public:
  Object(Scene& scene, std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override;

  std::string name;
  std::string tag;
  int layer = 0;
  Transform transform{*this};

  Scene& scene() const { return *scene_; }
  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  Object& CreateChild(std::string childName);
  // Moves this object under another (nullptr: to the scene's root), keeping its world placement or not.
  void SetParent(Object* newParent, bool keepWorld = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  bool activeSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  template <class T, class... A>
  T& Add(A&&... args);
  template <class T>
  T* Get() const;
  template <class T>
  std::vector<T*> GetAll() const;
  template <class T>
  T* GetInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // A descendant by slash-separated names ("Panel/Buttons/Ok"), active or not.
  Object* Find(std::string_view path) const;
  // The first object of this name in the subtree, depth first.
  Object* FindDeep(std::string_view name);

  void Destroy();
  bool IsDestroyed() const { return destroyed_; }
  // A deep copy of this object with its components and children; Ref fields that point into the copied
  // subtree are redirected to the copies. Placed under parent, or at the root of the same scene.
  Object& Clone(Object* newParent = nullptr) const;
  // Keeps this root object alive across scene loads.
  void DontDestroyOnLoad();

  template <class F>
  void Walk(F&& f) {
    f(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(f);
  }

 private:
  friend class Scene;
  friend class Component;
  Component& Attach(std::unique_ptr<Component> component);
  void Activate(bool fromParent);  // deliver Awake/OnEnable below after becoming active
  void Deactivate();
  void MarkDestroyed();
  static void CopyTree(const Object& from, Object& into, std::unordered_map<const Tracked*, Tracked*>& map);

  Scene* scene_;
  Object* parent_ = nullptr;
  bool active_ = true;
  bool destroyed_ = false;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... A>
T& Object::Add(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<A>(args)...)));
}

template <class T>
T* Object::Get() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetAll() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
  return out;
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (auto* t = Get<T>()) return t;
  for (auto& child : children_)
    if (auto* t = child->GetInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !ActiveInHierarchy()) return out;
  for (auto* t : GetAll<T>()) out.push_back(t);
  for (auto& child : children_)
    for (auto* t : child->GetAllInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* Object::GetInParent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (auto* t = o->Get<T>()) return t;
  return nullptr;
}

}  // namespace engine::scene
