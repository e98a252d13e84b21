/*
 * Builds the object tree and keeps component callbacks in step with it. A parent owns its children
 * and the scene owns the roots, so moving an object means moving its unique_ptr between lists.
 * Whatever changes the active state compares ActiveInHierarchy before and after, then lets
 * Activate or Deactivate walk the subtree. Destruction first marks the whole subtree and leaves
 * the removal to the scene's queue. Clone copies a tree while it is inactive, redirects its
 * references, and only then wakes it.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine::scene {

Object::Object(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(&scene) {}

Object::~Object() {
  // Both lists are emptied in the destructor's body because a component's destructor still asks
  // its object for the scene.
  children_.clear();
  components_.clear();
}

Object& Object::CreateChild(std::string childName) {
  children_.push_back(std::make_unique<Object>(*scene_, std::move(childName)));
  children_.back()->parent_ = this;
  return *children_.back();
}

namespace {
// Hands over ownership without destroying the object; null when the list does not hold it.
std::unique_ptr<Object> TakeFrom(std::vector<std::unique_ptr<Object>>& list, Object& o) {
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &o; });
  if (it == list.end()) return nullptr;
  auto owned = std::move(*it);
  list.erase(it);
  return owned;
}
}  // namespace

void Object::SetParent(Object* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  for (Object* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // State and world placement are read before the move, as they depend on the old parent.
  const bool wasActive = ActiveInHierarchy();
  const glm::vec3 pos = transform.Position();
  const glm::quat rot = transform.Rotation();
  const glm::vec3 scale = transform.LossyScale();
  std::unique_ptr<Object> self = parent_ ? TakeFrom(parent_->children_, *this) : scene_->Detach(*this);
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(self));
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  if (keepWorld) {
    transform.SetPosition(pos);
    transform.SetRotation(rot);
    const glm::vec3 ps = newParent ? newParent->transform.LossyScale() : glm::vec3(1);
    // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
    transform.localScale = scale / ps;
  }
  const bool nowActive = ActiveInHierarchy();
  if (wasActive && !nowActive) Deactivate();
  if (!wasActive && nowActive) Activate(true);
}

int Object::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Object::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto self = TakeFrom(list, *this);
  // The range is that of the list without this object. In A, B, C, moving A to 1 gives B, A, C,
  // and 99 is clamped to 2, the end.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, std::move(self));
}

bool Object::ActiveInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (active_ == active) return;
  const bool was = ActiveInHierarchy();
  active_ = active;
  // Under an inactive parent both values are false, so only the flag changes and no callback runs.
  const bool now = ActiveInHierarchy();
  if (was && !now) Deactivate();
  if (!was && now) Activate(false);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  components_.push_back(std::move(component));
  scene_->Register(c);
  // A component added to a destroyed object is registered and owned like others, but never wakes.
  if (destroyed_) {
    c.destroyed_ = true;
    return c;
  }
  if (ActiveInHierarchy()) {
    c.awoken_ = true;
    c.Awake();
    // Awake may have disabled or destroyed the component, switched its object off, or already made
    // it live through SetEnabled, so everything is tested again. Without the live_ test OnEnable
    // could run twice.
    if (c.enabled_ && !c.destroyed_ && !c.live_ && ActiveInHierarchy()) {
      c.live_ = true;
      c.OnEnable();
      if (!c.started_) scene_->QueueStart(c);
    }
  }
  return c;
}

void Object::Activate(bool) {
  if (destroyed_) return;
  // Indexes, not iterators: Awake and OnEnable may add components and children.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    // Tested for each component, since an earlier one's callback may have switched the object off.
    if (c.destroyed_ || !ActiveInHierarchy()) continue;
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
    }
    if (c.enabled_ && !c.live_ && !c.destroyed_ && ActiveInHierarchy()) {
      c.live_ = true;
      c.OnEnable();
      if (!c.started_) scene_->QueueStart(c);
    }
  }
  // A child whose own flag is off stays asleep together with everything below it.
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->active_) children_[i]->Activate(true);
}

void Object::Deactivate() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (!c.live_) continue;
    // Cleared before OnDisable, so disabling the component from inside that callback does not
    // deliver it again. awoken_ and started_ stay set, which keeps Awake and a Start already
    // delivered from repeating on the next activation.
    c.live_ = false;
    scene_->StopRoutines(c, 0);
    c.OnDisable();
  }
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->active_) children_[i]->Deactivate();
}

void Object::MarkDestroyed() {
  destroyed_ = true;
  for (auto& c : components_) {
    if (c->destroyed_) continue;
    c->destroyed_ = true;
    c->owned_.clear();
    scene_->StopRoutines(*c, 0);
  }
  for (auto& child : children_) child->MarkDestroyed();
}

void Object::Destroy() {
  if (destroyed_) return;
  MarkDestroyed();
  // Only the top object is queued; it owns its descendants, which are already marked.
  scene_->QueueDestroy(*this);
}

// Follows names one level at a time: "a/b" takes the first child named a, then its first child
// named b. An empty path or a missing step gives null.
Object* Object::Find(std::string_view path) const {
  const Object* o = this;
  while (!path.empty() && o) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& child : o->children_)
      if (child->name == part) {
        next = child.get();
        break;
      }
    o = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Object*>(o == this ? nullptr : o);
}

// Depth first, and unlike Find it tests this object itself.
Object* Object::FindDeep(std::string_view objectName) {
  if (name == objectName) return this;
  for (auto& child : children_)
    if (auto* found = child->FindDeep(objectName)) return found;
  return nullptr;
}

void Object::CopyTree(const Object& from, Object& into, std::unordered_map<const Tracked*, Tracked*>& map) {
  // Each original is paired with its copy, so Clone can redirect references once the whole tree
  // exists.
  map[&from] = &into;
  into.tag = from.tag;
  into.layer = from.layer;
  into.transform.localPosition = from.transform.localPosition;
  into.transform.localRotation = from.transform.localRotation;
  into.transform.localScale = from.transform.localScale;
  for (auto& c : from.components_) {
    if (c->destroyed_) continue;
    auto copy = c->Clone();
    if (!copy) {
      base::Log::Warning("Object '{}': a component cannot be copied and was left out", from.name);
      continue;
    }
    map[c.get()] = &into.Attach(std::move(copy));
  }
  for (auto& child : from.children_) {
    if (child->destroyed_) continue;
    Object& copy = into.CreateChild(child->name);
    // Written directly, without SetActive: the copy's root is inactive, so there is nothing to
    // wake yet.
    copy.active_ = child->active_;
    CopyTree(*child, copy, map);
  }
}

Object& Object::Clone(Object* newParent) const {
  Object& root = newParent ? newParent->CreateChild(name) : scene_->Create(name);
  root.active_ = false;  // no Awake until every reference points into the copy
  std::unordered_map<const Tracked*, Tracked*> map;
  CopyTree(*this, root, map);
  root.Walk([&](Object& o) {
    for (auto& c : o.components_)
      c->ForEachRef([&](RefField& f) {
        auto it = map.find(f.get());
        // References to something inside the copied tree move to its copy; those pointing outside
        // it, or nowhere, stay as they are.
        if (it != map.end()) f.set(it->second);
      });
  });
  // Wakes the copy only if the original's own flag was on and the new parent is active.
  root.SetActive(active_);
  return root;
}

void Object::DontDestroyOnLoad() {
  // Only a root can change scenes, so a call on a child moves the whole tree it belongs to.
  if (parent_) {
    Object* root = this;
    while (root->parent_) root = root->parent_;
    root->DontDestroyOnLoad();
    return;
  }
  Scene& persistent = Engine::Get().Persistent();
  if (scene_ == &persistent) return;
  persistent.Adopt(scene_->Detach(*this));
}

}  // namespace engine::scene
