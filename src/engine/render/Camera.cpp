/*
 * Turns a camera's fields and transform into matrices, pixel rectangles and conversions between
 * world and screen points. Both conversions take their aspect from PixelRect and share
 * ProjectionMatrix and ViewMatrix, so they stay inverse to each other, custom projection included.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DynamicResolution.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace engine::render {

glm::mat4 Camera::BuiltProjection(float aspect) const {
  if (orthographic) {
    const float w = orthographicSize * aspect;
    return glm::ortho(-w, w, -orthographicSize, orthographicSize, nearClip, farClip);
  }
  return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  return custom_ ? *custom_ : BuiltProjection(aspect);
}

glm::mat4 Camera::ViewMatrix() const {
  // Forward is +z in the world, -z in GL's view space: flip z after the inverse placement. Scale is left
  // out so a scaled parent does not distort the view.
  const scene::Transform& t = transform();
  const glm::mat4 placement = glm::translate(glm::mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::scale(glm::mat4(1), {1, 1, -1}) * glm::inverse(placement);
}

glm::ivec4 Camera::PixelRect(glm::ivec2 targetPx) const {
  const glm::vec2 size(targetPx);
  const glm::ivec2 origin = glm::ivec2(glm::round(glm::vec2(viewport.x, viewport.y) * size));
  // At least one pixel on each side, so the aspect divisions below never divide by zero.
  const glm::ivec2 extent = glm::max(glm::ivec2(glm::round(glm::vec2(viewport.z, viewport.w) * size)), 1);
  return {origin, extent};
}

glm::ivec2 Camera::RenderSize(glm::ivec2 viewportPx) const {
  const bool ownsItsPixels = clear == Clear::sky || clear == Clear::color;
  // Clearing only depth, or nothing, means the camera draws over earlier colour, so it stays at
  // full size.
  return allowDynamicResolution && ownsItsPixels ? DynamicResolution::Scaled(viewportPx) : viewportPx;
}

glm::vec3 Camera::WorldToScreen(glm::vec3 world, glm::ivec2 targetPx) const {
  const glm::ivec4 r = PixelRect(targetPx);
  const glm::vec4 clip = ProjectionMatrix(float(r.z) / float(r.w)) * ViewMatrix() * glm::vec4(world, 1);
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  const float x = r.x + (ndc.x * 0.5f + 0.5f) * r.z;
  const float yUp = r.y + (ndc.y * 0.5f + 0.5f) * r.w;
  // Rows count from the top here but from the bottom in PixelRect, hence the flip. A negative
  // clip.w means behind a perspective camera, where the divided depth would mislead, so -1
  // replaces it.
  return {x, targetPx.y - yUp, clip.w < 0 ? -1.0f : ndc.z * 0.5f + 0.5f};
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 screenPx, float distance, glm::ivec2 targetPx) const {
  const glm::ivec4 r = PixelRect(targetPx);
  const glm::mat4 projection = ProjectionMatrix(float(r.z) / float(r.w));
  // On an 800x600 target with the full viewport, screen point (400, 150) gives x = 0 and y = 450 /
  // 600 * 2 - 1 = 0.5.
  const glm::vec2 ndc((screenPx.x - r.x) / r.z * 2 - 1, (targetPx.y - screenPx.y - r.y) / r.w * 2 - 1);
  // The view-space depth -distance in normalised device depth, through the projection.
  const glm::vec4 onAxis = projection * glm::vec4(0, 0, -distance, 1);
  const glm::vec4 view = glm::inverse(projection) * glm::vec4(ndc, onAxis.z / onAxis.w, 1);
  return glm::vec3(glm::inverse(ViewMatrix()) * glm::vec4(glm::vec3(view) / view.w, 1));
}

Camera* Camera::Main() {
  auto& engine = scene::Engine::Get();
  Camera* first = nullptr;
  // The active scene comes first, but the fallback is remembered across both scenes: a tagged
  // camera in the persistent scene beats an untagged one in the active scene. Null when none is
  // enabled.
  for (scene::Scene* s : {engine.HasActive() ? &engine.Active() : nullptr, &engine.Persistent()}) {
    if (!s) continue;
    for (Camera* c : s->FindComponents<Camera>()) {
      if (!c->enabled()) continue;
      if (c->object().tag == "MainCamera") return c;
      if (!first) first = c;
    }
  }
  return first;
}

}  // namespace engine::render
