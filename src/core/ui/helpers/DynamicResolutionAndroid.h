#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace core::ui::helpers {

// Lets the camera of its object draw at the device's render scale (engine::render::DynamicResolution)
// from its first frame; without a camera it does nothing.
class DynamicResolutionAndroid : public engine::scene::Comp<DynamicResolutionAndroid> {
 public:
  void Start() override {
    if (auto* camera = object().Get<engine::render::Camera>()) camera->allowDynamicResolution = true;
  }
};

}  // namespace core::ui::helpers
