#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace engine::render {
class Environment;
}

namespace battle::arena {

// The key light a look brings.
struct LightLook {
  glm::vec3 direction{-0.35f, -0.85f, 0.4f};  // the way the light travels
  glm::vec3 color{1.0f, 0.97f, 0.9f};
  glm::vec3 ambientSky{0.55f, 0.62f, 0.75f};
  glm::vec3 ambientGround{0.42f, 0.38f, 0.36f};
};

// One look of the fight scene: sky gradient, fog, key light and water. Content, loaded from
// "looks/<name>.json".
struct LookPreset {
  std::string name;
  glm::vec3 skyTop{0.36f, 0.66f, 0.98f};
  glm::vec3 skyHorizon{0.80f, 0.92f, 1.0f};
  glm::vec3 skyBottom{0.93f, 0.97f, 1.0f};
  glm::vec3 fogColor{0.80f, 0.90f, 1.0f};
  float fogDensity = 0;  // kept for looks that ask for it; the renderer's fog is linear
  float fogStart = 25;   // world units from the camera
  float fogEnd = 90;
  LightLook light;
  glm::vec4 waterColor{0.12f, 0.56f, 0.84f, 1};
  glm::vec4 waterCrestColor{0.85f, 0.95f, 1.0f, 1};  // the splash particles' colour
  std::string ambientSoundname = "waterAmbience";
  // A look may tint its sky at random at each fight ("randomSky"): the horizon's height and sharpness
  // drawn from these ranges (minimum, maximum), the fog following the tint when asked.
  struct RandomSky {
    bool enabled = false;
    glm::vec2 yOffsetRange{0, 0};
    glm::vec2 sharpnessRange{1, 1};
    bool fog = false;
  } randomSky;

  static constexpr std::string_view kFolder = "looks";
  // Throws engine::assets::AssetError naming the file and key of a missing or malformed value.
  static LookPreset Load(std::string_view file);
};

}  // namespace battle::arena
