#pragma once
#include "engine/scene/Component.h"

namespace core::debug {

// Keyboard tool: space reloads the active scene.
class SceneRestart : public engine::scene::Comp<SceneRestart> {
 public:
  void Update(float dt) override;
};

}  // namespace core::debug
