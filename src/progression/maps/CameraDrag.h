#pragma once
#include <deque>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine::render {
class Camera;
}

namespace progression::maps {

// Pans a camera rig over a horizontal plane with one finger: the ground point grabbed at the press stays
// under the finger. Optional inertia after the release and per-axis limits. Sits on the rig object; the
// camera is among its children.
class CameraDrag : public engine::scene::Comp<CameraDrag> {
 public:
  engine::scene::Ref<engine::render::Camera> camera;
  float floorY = 0;  // world height of the drag plane
  bool dragX = true, dragZ = true;
  glm::vec2 limitX{0}, limitZ{0};  // (min, max) in world units; (0, 0) leaves the axis free
  bool inertial = false;
  float inertiaDecay = 0.95f;  // velocity factor per 1/60 s
  float minVelocity = 0.01f;   // world units a second below which the glide stops
  int velocitySamples = 5;

  glm::vec3 velocity{0};
  bool isDragging = false;

  // Where the camera's ray through window pixels meets the plane (behind the camera too); the ray's origin
  // when it runs parallel to it.
  glm::vec3 GetWorldPositionOnPlane(glm::vec2 screen) const;
  void MoveTo(glm::vec3 position, float seconds);
  // Clamps a position into the limits.
  glm::vec3 Clamped(glm::vec3 p) const;

  void Update(float dt) override;

 private:
  void Drag();
  void Glide(float dt);

  glm::vec3 dragOrigin_{0};
  std::deque<glm::vec3> positionSamples_;
  std::deque<float> timeSamples_;
  float clock_ = 0;  // seconds of this component's updates
};

}  // namespace progression::maps
