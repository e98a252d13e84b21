#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::weapons {

// Testers' tool: space (or the fight screen of the debug panel) turns every rider that can become a
// ragdoll into the older ragdoll, held at `stickPoint` when one is set. Fires once per scene load; never
// in the scene a player gets unless a tester adds it.
class RagdollActivatorDebugger : public engine::scene::Comp<RagdollActivatorDebugger> {
 public:
  bool ragdollActivated = false;
  engine::scene::Ref<engine::scene::Object> stickPoint;

  void Update(float dt) override;
  // Returns the number of riders set loose; 0 when none was found or it has fired already.
  int Activate();

  template <class V>
  void Describe(V& v) {
    v("stickPoint", stickPoint);
  }
};

}  // namespace battle::weapons
