#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace battle::weapons {

// The older ragdoll, reached from the testers' tool only: the rider's character itself becomes loose 3D
// bodies, its animation stops, and with a stick point its spine is held there. Same child layout as
// NewRagdollActivator.
class RagdollActivator : public engine::scene::Comp<RagdollActivator> {
 public:
  void ActivateRagdoll(engine::scene::Object* stickPoint);
  engine::scene::Routine ActivateRagdollCoroutine(engine::scene::Ref<engine::scene::Object> stickPoint);

 private:
  engine::scene::Object* ActiveCharacter() const;
};

}  // namespace battle::weapons
