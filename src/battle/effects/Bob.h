#pragma once
#include <cmath>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace battle::effects {

// Bobs its object up and down, like a cart on a bumpy road.
struct Bob : engine::scene::Comp<Bob> {
  float amplitude = 0.08f, hertz = 1.7f, phase = 0, time = 0, baseY = 0;
  void Start() override { baseY = transform().localPosition.y; }
  void Update(float dt) override {
    time += dt;
    transform().localPosition.y = baseY + amplitude * std::sin(6.2831853f * hertz * time + phase);
  }
};

}  // namespace battle::effects
