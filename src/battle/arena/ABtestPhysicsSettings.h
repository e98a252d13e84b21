#pragma once
#include "engine/scene/Component.h"

namespace core::config {
struct PhysicsConfig;
}

namespace battle::arena {

// With feature moddedPhysics, gives the 2D world the remote physics settings at its start. Box2D fixes the
// contact offset, bounce threshold, sleep tolerance and Baumgarte factors when it is compiled; those
// values are read and left as they are. A fixed step, solver pass count or speed cap of 0 or less would
// stop the fight: it is refused.
class ABtestPhysicsSettings : public engine::scene::Comp<ABtestPhysicsSettings> {
 public:
  void Start() override;
  // Applies the settings that can be applied; false when the fixed step was refused.
  bool Apply(const core::config::PhysicsConfig& config);
};

}  // namespace battle::arena
