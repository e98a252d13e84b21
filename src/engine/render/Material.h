#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::render {

// Which program draws a surface. lit: key light, ambient and fog; unlit: flat colour with fog;
// water: lit with moving waves and a lighter crest.
enum class Shading { lit, unlit, water };

// The per-object look of a renderer: a value, copied with its component. Named values beyond colour and
// emission are free-form for gameplay to read; the lit program understands "_Cracks" (0..1, drawn while
// the global int "_cracksON" is 1) and "_Flash" (0..1, a white hit flash).
struct Material {
  Shading shading = Shading::lit;
  glm::vec4 color{1};  // alpha below 1 draws blended, after the solid objects
  glm::vec3 emission{0};

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name, float fallback = 0) const;
  bool HasFloat(std::string_view name) const;
  void SetVector(std::string_view name, glm::vec4 value);
  glm::vec4 GetVector(std::string_view name, glm::vec4 fallback = glm::vec4(0)) const;

  // Named values in the order first set; an aggregate so that Material{.color = ...} reads well.
  std::vector<std::pair<std::string, float>> floats;
  std::vector<std::pair<std::string, glm::vec4>> vectors;
};

// Values every program sees: SetGlobalInt("_cracksON", 1), SetGlobalFloat("killingPlaneY", -11.67).
// Process-wide, like the meshes; main thread only.
class ShaderGlobals {
 public:
  static void SetGlobalInt(std::string_view name, int value);
  static void SetGlobalFloat(std::string_view name, float value);
  static void SetGlobalVector(std::string_view name, glm::vec4 value);
  static int GetGlobalInt(std::string_view name, int fallback = 0);
  static float GetGlobalFloat(std::string_view name, float fallback = 0);
  static glm::vec4 GetGlobalVector(std::string_view name, glm::vec4 fallback = glm::vec4(0));
  static void Clear();
};

}  // namespace engine::render
