#pragma once
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine::render {
class Camera;
}

namespace progression::maps {

// Zooms a rig's camera along its view by a two-finger pinch or the mouse wheel, keeping the ground point
// (y = 0) under the fingers where it is. Sits on the rig; the camera is among its children.
class CameraZoom : public engine::scene::Comp<CameraZoom> {
 public:
  engine::scene::Ref<engine::render::Camera> targetCamera;  // unset: the first camera among the children
  float zoomSpeed = 5;
  float minDistance = 2, maxDistance = 50;  // world units from the rig to the camera

  // One frame's zoom by `amount` (wheel notches, or the pinch's spread × 0.01) about a screen point.
  void Zoom(float amount, glm::vec2 screen, float dt);

  void Start() override;
  void Update(float dt) override;

 protected:
  virtual engine::render::Camera* FindCamera() const;
};

// The same zoom on the first active camera among the children, found when it starts.
class Zoomable : public engine::scene::Comp<Zoomable, CameraZoom> {
 protected:
  engine::render::Camera* FindCamera() const override;
};

}  // namespace progression::maps
