#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Scene.h"

namespace engine::render {

// The look around a scene's objects: sky, fog, key light, ambient and blob shadows. A scene service, so
// it ends with its scene; the renderer reads the active scene's, else the persistent scene's, else
// these defaults.
class Environment : public scene::SceneService {
 public:
  explicit Environment(scene::Scene& /*scene*/) {}
  Environment() = default;

  static Environment& Of(scene::Scene& scene) { return scene.Service<Environment>(); }

  // The sky gradient, from the zenith through the horizon band to below it.
  glm::vec3 skyTop{0.36f, 0.66f, 0.98f};
  glm::vec3 skyHorizon{0.80f, 0.92f, 1.0f};
  glm::vec3 skyBottom{0.93f, 0.97f, 1.0f};

  bool fog = true;
  glm::vec3 fogColor{0.80f, 0.90f, 1.0f};
  float fogStart = 25;  // world units from the camera
  float fogEnd = 90;

  glm::vec3 lightDirection{-0.35f, -0.85f, 0.4f};  // the way the key light travels
  glm::vec3 lightColor{1.0f, 0.97f, 0.9f};
  glm::vec3 ambientSky{0.55f, 0.62f, 0.75f};  // light from above; from below it fades to ambientGround
  glm::vec3 ambientGround{0.42f, 0.38f, 0.36f};

  float shadowStrength = 0.5f;  // darkness at a blob shadow's centre, 0..1
};

}  // namespace engine::render
