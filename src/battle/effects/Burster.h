#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::effects {

using engine::render::ParticleSystem;

// Replays its particle system's burst at a fixed interval.
struct Burster : engine::scene::Comp<Burster> {
  float interval = 1.4f, left = 0.3f;
  void Update(float dt) override {
    if ((left -= dt) > 0) return;
    left = interval;
    if (auto* p = object().Get<ParticleSystem>()) p->Play();
  }
};

}  // namespace battle::effects
