/*
 * Parses hex colour text into a vector of 0..1 channels.
 */
#include "engine/render/Color.h"

#include <charconv>

namespace engine::render {

std::optional<glm::vec4> ParseHexColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  unsigned value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // Parsing stops at the first non-hex character, so "12G456" fails on end.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (text.size() == 6) return Rgb(static_cast<int>(value));
  // 0x11223380 splits into colour 0x112233 and alpha 128 / 255.
  return Rgb(static_cast<int>(value >> 8), (value & 0xFF) / 255.0f);
}

}  // namespace engine::render
