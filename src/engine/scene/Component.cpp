/*
 * Keeps a component's enabled, live and destroyed flags in step with its callbacks, and leaves
 * routines, the first Start and the final removal to its object's scene.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine::scene {

Component::~Component() {
  if (object_) object_->scene().Unregister(*this);
}

Transform& Component::transform() const { return object_->transform; }
Scene& Component::scene() const { return object_->scene(); }

bool Component::IsActiveAndEnabled() const { return live_ && !destroyed_; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // In an inactive hierarchy only the flag changes; Object::Activate reads it later.
  if (destroyed_ || !object_ || !object_->ActiveInHierarchy()) return;
  if (enabled && !live_) {
    // Set before OnEnable, so a nested SetEnabled sees the new state.
    live_ = true;
    OnEnable();
    if (!started_) scene().QueueStart(*this);
  } else if (!enabled && live_) {
    live_ = false;
    OnDisable();
  }
}

void Component::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // Subscriptions and routines end now; only the removal waits in the queue.
  owned_.clear();
  scene().StopRoutines(*this, 0);
  scene().QueueDestroy(*this);
}

uint64_t Component::StartRoutine(Routine routine) {
  if (destroyed_) return 0;
  return scene().AddRoutine(*this, std::move(routine));
}

void Component::StopRoutine(uint64_t id) {
  if (id != 0) scene().StopRoutines(*this, id);
}

void Component::StopAllRoutines() { scene().StopRoutines(*this, 0); }

}  // namespace engine::scene
