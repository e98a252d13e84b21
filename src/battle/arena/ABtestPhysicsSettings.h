#pragma once
#include "engine/scene/Component.h"

namespace core::config {
struct PhysicsConfig;
}

namespace battle::arena {

// The remote gravity's pull (m/s², up positive) on the 2D world, or the world's default -9.81 with a warning
// when it pulls up: that carries the carts off for good, until their coordinates overflow the solver.
float AcceptedGravityY(float gravityY);

// With feature moddedPhysics, gives the 2D world the remote physics settings at its start. Box2D fixes the
// contact offset, bounce threshold, sleep tolerance and Baumgarte factors when it is compiled; those
// values are read and left as they are. A fixed step, solver pass count or speed cap of 0 or less, or gravity
// that pulls up, would stop the fight: it is refused.
class ABtestPhysicsSettings : public engine::scene::Comp<ABtestPhysicsSettings> {
 public:
  void Start() override;
  // Applies the settings that can be applied; false when the fixed step was refused.
  bool Apply(const core::config::PhysicsConfig& config);
};

}  // namespace battle::arena
