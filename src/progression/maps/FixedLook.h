#pragma once
#include "engine/render/Environment.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace progression::maps {

// One sky, fog and light for a side scene while its camera is up, whatever the last arena set; the
// arena's own come back when the camera goes. Sits on the camera's object.
struct FixedLook : engine::scene::Comp<FixedLook> {
  engine::render::Environment look;
  void OnEnable() override {
    auto& env = engine::render::Environment::Of(scene());
    saved_ = env;
    env = look;
  }
  void OnDisable() override { engine::render::Environment::Of(scene()) = saved_; }

 private:
  engine::render::Environment saved_;
};

}  // namespace progression::maps
