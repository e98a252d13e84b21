#pragma once
#include <glm/glm.hpp>

#include "battle/arena/PrettyWaterController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::render {
class Camera;
class MeshRenderer;
}  // namespace engine::render

namespace battle::arena {

// A look whose sky takes random colours at start: two tints in the shader globals "redComponent1" …
// "blueComponent2", the horizon's sharpness and height in "sharpnessFinal" and "yoffsetFinal", and, with
// fogSwitch, the fog in the first tint. Draws from the cosmetic generator, so the fight is the same.
class LevelLightingSettings : public engine::scene::Comp<LevelLightingSettings> {
 public:
  // How far each tint is lifted toward white in the sky the renderer draws: a random draw stays a day sky.
  static constexpr float kSkyLift = 0.55f;
  Skybox randomSkybox;
  glm::vec2 yOffsetRange{0, 0};    // minimum, maximum
  glm::vec2 sharpnessRange{1, 1};  // minimum, maximum
  glm::vec4 fogColor{0};
  bool fogSwitch = false;
  engine::scene::Ref<engine::scene::Object> waterPlane;
  engine::scene::Ref<engine::render::MeshRenderer> rend;  // the water plane's, found at start
  engine::scene::Ref<engine::render::Camera> mainCam;     // the main camera at start

  template <class V>
  void Describe(V& v) {
    v("waterPlane", waterPlane);
    v("rend", rend);
    v("mainCam", mainCam);
  }

  void Start() override;
  // The sky gradient for two tints.
  static Skybox SkyOf(glm::vec3 tint1, glm::vec3 tint2, const Skybox& base);
};

}  // namespace battle::arena
