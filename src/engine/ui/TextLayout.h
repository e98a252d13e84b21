#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// Code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

struct TextLine {
  std::u32string text;
  float width = 0;
};

// Text broken into lines at one font size; lengths in the units of the size.
struct TextBlock {
  std::vector<TextLine> lines;
  float size = 0;
  float lineHeight = 0;
  glm::vec2 extent{0};     // widest line, and the lines' total height
  bool brokeWord = false;  // a word too wide for a line was broken inside
};

// Breaks at newlines, and with wrap also where a line would pass maxWidth: at spaces, after hyphens,
// between CJK characters, and inside a word only when the word alone is too wide.
TextBlock LayoutText(std::string_view text, float size, float maxWidth, bool wrap);

}  // namespace engine::ui
