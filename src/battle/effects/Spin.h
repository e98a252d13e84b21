#pragma once
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace battle::effects {

// Turns its object about its local z axis, keeping the rest of its rotation.
struct Spin : engine::scene::Comp<Spin> {
  float degreesPerSecond = -180;
  glm::quat base{1, 0, 0, 0};
  float angle = 0;
  void Start() override { base = transform().localRotation; }
  void Update(float dt) override {
    angle += degreesPerSecond * dt;
    transform().localRotation = glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)) * base;
  }
};

}  // namespace battle::effects
