#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Control.h"

namespace progression::maps {

// Turns one object around another about the world's vertical axis by horizontal drags, slowing down after
// the release. Driven by the drag events of an interface element (OrbitDragArea).
class CameraOrbit : public engine::scene::Comp<CameraOrbit> {
 public:
  engine::scene::Ref<engine::scene::Object> objectA;  // what orbits, typically a camera
  engine::scene::Ref<engine::scene::Object> objectB;  // the centre
  float rotationSpeed = 5;
  float decayRate = 0.95f;    // per fixed step
  float angularVelocity = 0;  // degrees a second

  void OnDrag(glm::vec2 screen);
  void OnEndDrag() { dragStart_ = {0, 0, 0}; }

  void Start() override;
  void FixedUpdate(float dt) override;

 private:
  void LookAtCentre();
  glm::vec3 dragStart_{0};  // (0, 0, 0): no drag running
};

// An interface element whose drags turn an orbit: its drag and end of drag reach the orbit, in pixels.
class OrbitDragArea : public engine::scene::Comp<OrbitDragArea, engine::ui::Control> {
 public:
  engine::scene::Ref<CameraOrbit> orbit;
  bool TakesDrags() const override { return true; }
  void OnDrag(const engine::ui::PointerData& p) override {
    if (auto* o = orbit.Get()) o->OnDrag(p.pixel);
  }
  void OnEndDrag(const engine::ui::PointerData&) override {
    if (auto* o = orbit.Get()) o->OnEndDrag();
  }
};

}  // namespace progression::maps
