#pragma once
#include <glm/glm.hpp>
#include <string_view>

#include "engine/assets/Assets.h"

// Vectors and colours in content files, failing with the file and key.
namespace battle::arena {

// [x, y] and [x, y, z] arrays of numbers.
glm::vec2 ReadVec2(const engine::assets::Reader& r, std::string_view key, glm::vec2 fallback);
glm::vec3 ReadVec3(const engine::assets::Reader& r, std::string_view key, glm::vec3 fallback);
// "#RRGGBB" or "#RRGGBBAA".
glm::vec4 ReadColor(const engine::assets::Reader& r, std::string_view key, glm::vec4 fallback);
inline glm::vec3 ReadColor3(const engine::assets::Reader& r, std::string_view key, glm::vec3 fallback) {
  return glm::vec3(ReadColor(r, key, glm::vec4(fallback, 1)));
}

}  // namespace battle::arena
