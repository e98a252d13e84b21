#pragma once
#include "engine/scene/Component.h"

namespace core::debug {

// Keyboard tool: while space is held, every rigid body's velocity is scaled by slowMoFactor each
// frame, so motion dies away; nothing is restored on release.
class SlowMotionOnSpace : public engine::scene::Comp<SlowMotionOnSpace> {
 public:
  float slowMoFactor = 0.1f;
  bool slowMoActive = false;

  void Update(float dt) override;
  void Brake();  // one frame's scaling
};

}  // namespace core::debug
