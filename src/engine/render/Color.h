#pragma once
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace engine::render {

// Linear blend of the 0..255 sRGB channels, as the palette is written. Alpha 1 unless given.
constexpr glm::vec4 Rgb(int hex, float alpha = 1.0f) {
  return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

// "#RRGGBB" or "#RRGGBBAA" (the '#' optional); nothing when malformed.
std::optional<glm::vec4> ParseHexColor(std::string_view text);

}  // namespace engine::render
