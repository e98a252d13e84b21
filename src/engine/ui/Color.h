#pragma once
#include <cstdint>
#include <glm/vec4.hpp>

namespace engine::ui {

// Straight (not premultiplied) RGBA, 0..1.
using Color = glm::vec4;

// 0xRRGGBB, opaque.
constexpr Color Hex(uint32_t rgb, float alpha = 1) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}
// The same hue darker by a fraction (0.25 takes a quarter off each channel).
constexpr Color Darker(Color c, float by) { return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a}; }

}  // namespace engine::ui
