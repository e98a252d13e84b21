#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

#include "engine/scene/Component.h"

namespace engine::render {

// Draws the scenes as seen from its object. It looks along its transform's Forward (+z) with Up (+y),
// so a camera at z = -10 sees the x-y plane with x to the right. Draws only while active and enabled;
// cameras draw in ascending depth.
class Camera : public scene::Comp<Camera> {
 public:
  enum class Clear { sky, color, depth, nothing };

  bool orthographic = false;
  float fieldOfView = 60;      // vertical, degrees
  float orthographicSize = 5;  // half the view's height, world units
  float nearClip = 0.3f;
  float farClip = 1000;
  glm::vec4 viewport{0, 0, 1, 1};  // x, y, width, height as fractions of the target, from the bottom left
  Clear clear = Clear::sky;
  glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1};
  int depth = 0;
  uint32_t cullingMask = ~0u;  // bit n draws objects on layer n
  // Draws at DynamicResolution's share of its viewport, stretched to fill it.
  bool allowDynamicResolution = false;
  // Asks for the frame's depth as a texture; the desktop renderer keeps its depth buffer either way.
  bool depthTexture = false;

  // A custom projection replaces the one built from the fields until reset.
  void SetProjectionMatrix(const glm::mat4& projection) { custom_ = projection; }
  void ResetProjectionMatrix() { custom_.reset(); }
  bool HasCustomProjection() const { return custom_.has_value(); }

  // For a viewport of the given aspect (width / height).
  glm::mat4 ProjectionMatrix(float aspect) const;
  glm::mat4 BuiltProjection(float aspect) const;
  glm::mat4 ViewMatrix() const;
  // The pixel rectangle (x, y from the bottom left, width, height) of the viewport on a target.
  glm::ivec4 PixelRect(glm::ivec2 targetPx) const;
  // The pixels it draws for a viewport of that size: scaled when it allows dynamic resolution and clears
  // its colour. A camera that draws over others keeps the full size, since a copy would hide them.
  glm::ivec2 RenderSize(glm::ivec2 viewportPx) const;

  // A world point to target pixels from the top left (z: depth 0..1, below 0 behind the camera).
  glm::vec3 WorldToScreen(glm::vec3 world, glm::ivec2 targetPx) const;
  // The world point under target pixels from the top left, at a distance along the view axis.
  glm::vec3 ScreenToWorld(glm::vec2 screenPx, float distance, glm::ivec2 targetPx) const;

  // The enabled camera tagged "MainCamera" in the active or persistent scene, else the first enabled.
  static Camera* Main();

 private:
  std::optional<glm::mat4> custom_;
};

}  // namespace engine::render
