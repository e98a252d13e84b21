/*
 * Runs a scene's components, routines and services phase by phase and frees queued objects and
 * components at the end of the frame, after their OnDisable and OnDestroy. Components also sit in
 * a flat registry beside the object tree; passes walk it by index, so callbacks may add or clear
 * entries meanwhile. The queues hold Refs, so an entry whose target has died is skipped.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine::scene {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  // Coroutine frames go first, so their locals are destroyed while objects and services still
  // exist.
  routines_.clear();
  for (auto& root : roots_) root->MarkDestroyed();
  for (auto& root : roots_) TearDown(*root);
  // The loop below pops the newest service first; one that requested another in its constructor
  // was stored after it and so dies before it.
  roots_.clear();  // objects go before the services they may use in their destructors
  while (!services_.empty()) services_.pop_back();
}

Object& Scene::Create(std::string objectName, Object* parent) {
  if (parent) return parent->CreateChild(std::move(objectName));
  roots_.push_back(std::make_unique<Object>(*this, std::move(objectName)));
  return *roots_.back();
}

Object* Scene::Find(std::string_view objectName) const {
  for (auto& root : roots_)
    if (auto* found = root->FindDeep(objectName)) return found;
  return nullptr;
}

size_t Scene::ObjectCount() const {
  size_t n = 0;
  for (auto& root : roots_) root->Walk([&](Object&) { ++n; });
  return n;
}

void Scene::Register(Component& c) {
  c.registryIndex_ = components_.size();
  components_.push_back(&c);
}

void Scene::Unregister(Component& c) {
  // Clears the entry instead of erasing it, as a pass may be walking the list and other
  // components' indexes must hold. The pointer check makes a repeated call do nothing.
  if (c.registryIndex_ < components_.size() && components_[c.registryIndex_] == &c) {
    components_[c.registryIndex_] = nullptr;
    ++deadComponents_;
  }
}

std::unique_ptr<Object> Scene::Detach(Object& root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == &root; });
  if (it == roots_.end()) return nullptr;
  auto owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

void Scene::Adopt(std::unique_ptr<Object> root) {
  if (!root) return;
  root->Walk([&](Object& o) {
    // Unregister must come before Register, which overwrites the index it looks up; scene_ changes
    // last because these steps reach the old scene through it.
    for (auto& c : o.components_) {
      o.scene_->Unregister(*c);
      Register(*c);
      if (c->live_ && !c->started_) QueueStart(*c);
    }
    for (auto& r : o.scene_->routines_)
      if (r.owner && &r.owner->object() == &o) {
        routines_.push_back({r.owner, std::move(r.routine), r.id});
        r.owner.Reset();
      }
    o.scene_ = this;
  });
  roots_.push_back(std::move(root));
}

void Scene::ForEachLive(const std::function<void(Component&)>& call) {
  const size_t n = components_.size();  // components added during the pass wait for the next
  for (size_t i = 0; i < n; ++i) {
    // Read afresh each time: an earlier call may have cleared this entry or made the vector
    // reallocate.
    Component* c = components_[i];
    if (c && c->live_ && c->started_ && !c->destroyed_) call(*c);
  }
}

void Scene::StartPending() {
  // Start may queue more components, which start in this same call. One that is not live is
  // dropped, not kept for later.
  while (!toStart_.empty()) {
    auto batch = std::move(toStart_);
    toStart_.clear();
    for (auto& ref : batch) {
      Component* c = ref.Get();
      if (!c || c->started_ || !c->live_ || c->destroyed_) continue;
      // Set before the call, so a component queued twice starts once.
      c->started_ = true;
      c->Start();
    }
  }
}

void Scene::FixedStep(float dt) {
  ForEachLive([dt](Component& c) { c.FixedUpdate(dt); });
  for (size_t i = 0; i < services_.size(); ++i) services_[i].second->FixedStep(dt);
}

void Scene::UpdateAll(float dt) {
  ForEachLive([dt](Component& c) { c.Update(dt); });
}

void Scene::LateUpdateAll(float dt) {
  ForEachLive([dt](Component& c) { c.LateUpdate(dt); });
}

void Scene::Broadcast(const std::function<void(Component&)>& call) { ForEachLive(call); }

uint64_t Scene::AddRoutine(Component& owner, Routine routine) {
  if (!routine.Begin()) return 0;
  // It may have destroyed its owner while running to its first wait.
  if (owner.destroyed_ || !owner.object().ActiveInHierarchy()) return 0;
  // Ids begin at 1, leaving 0 to mean no routine kept here and every routine of the owner in
  // StopRoutines.
  const uint64_t id = nextRoutine_++;
  routines_.push_back({Ref<Component>(owner), std::move(routine), id});
  return id;
}

void Scene::StopRoutines(const Component& owner, uint64_t id) {
  // Only clears the owner; RunRoutines erases the entry later, so a routine can stop itself while
  // it is running.
  for (auto& r : routines_)
    if (r.owner == &owner && (id == 0 || r.id == id)) r.owner.Reset();
}

void Scene::RunRoutines(const time::Time& time) {
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* owner = routines_[i].owner.Get();
    if (!owner || owner->destroyed_ || !owner->object().ActiveInHierarchy()) {
      // An inactive owner ends the routine for good; it does not pause it.
      routines_[i].owner.Reset();
      continue;
    }
    // Resuming may start routines (growing the list); take the handle out for the call.
    Routine routine = std::move(routines_[i].routine);
    const bool running = routine.Tick(time.deltaTime, time.unscaledDeltaTime);
    // The owner is read again because the routine may have been stopped during Tick; the local
    // handle then destroys it.
    if (running && routines_[i].owner) {
      routines_[i].routine = std::move(routine);
    } else {
      routines_[i].owner.Reset();
    }
  }
  std::erase_if(routines_, [](const RoutineEntry& r) { return !r.owner; });
}

void Scene::RunServices(const time::Time& time) {
  for (size_t i = 0; i < services_.size(); ++i) services_[i].second->AfterUpdate(time);
}

void Scene::TearDown(Object& o) {
  o.Walk([](Object& node) {
    for (size_t i = 0; i < node.components_.size(); ++i) {
      Component& c = *node.components_[i];
      if (c.live_) {
        // Flags change before each callback, so a nested or later teardown does not deliver it
        // twice.
        c.live_ = false;
        c.OnDisable();
      }
      if (c.awoken_ && !c.destroyCalled_) {
        c.destroyCalled_ = true;
        c.OnDestroy();
      }
      c.destroyed_ = true;
      c.owned_.clear();
    }
  });
}

void Scene::EndOfFrame() {
  // OnDestroy may destroy more; run until nothing is pending.
  while (!toDestroyObjects_.empty() || !toDestroyComponents_.empty()) {
    auto comps = std::move(toDestroyComponents_);
    toDestroyComponents_.clear();
    for (auto& ref : comps) {
      Component* c = ref.Get();
      if (!c) continue;
      if (c->live_) {
        c->live_ = false;
        c->OnDisable();
      }
      if (c->awoken_ && !c->destroyCalled_) {
        c->destroyCalled_ = true;
        c->OnDestroy();
      }
    }
    // A second pass, so each OnDestroy above ran while the other components of the batch were
    // still allocated.
    for (auto& ref : comps)
      if (Component* c = ref.Get()) {
        auto& list = c->object_->components_;
        std::erase_if(list, [c](auto& p) { return p.get() == c; });
      }
    auto objects = std::move(toDestroyObjects_);
    toDestroyObjects_.clear();
    for (auto& ref : objects)
      if (Object* o = ref.Get()) TearDown(*o);
    for (auto& ref : objects) {
      Object* o = ref.Get();
      if (!o) continue;  // freed with an ancestor
      if (o->parent_) {
        std::erase_if(o->parent_->children_, [o](auto& p) { return p.get() == o; });
      } else {
        Detach(*o);
      }
    }
  }
  // Compacts only when over half the list is dead: 65 cleared of 100 entries qualifies, 65 of 130
  // does not.
  if (deadComponents_ > 64 && deadComponents_ * 2 > components_.size()) {
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
    deadComponents_ = 0;
  }
  for (size_t i = 0; i < services_.size(); ++i) services_[i].second->EndOfFrame();
}

}  // namespace engine::scene
