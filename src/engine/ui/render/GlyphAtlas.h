#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/ui/Rect.h"

namespace engine::ui::render {

// Glyph bitmaps from Fonts packed into one texture in rows. Glyphs are made once, at the fonts' raster
// size, and kept for the run; when the texture is full, further glyphs are not drawn (logged once).
class GlyphAtlas {
 public:
  static constexpr int kSize = 2048;

  struct Glyph {
    bool drawn = false;  // false: nothing to draw (a space, or no face has it)
    Box uv;
    glm::vec2 size{0};  // at the raster size, in primary units
    float top = 0;
    bool colour = false;
  };

  uint32_t texture() const { return texture_; }
  const Glyph& Get(char32_t codePoint);
  void Release();

 private:
  void Init();
  std::unordered_map<char32_t, Glyph> glyphs_;
  uint32_t texture_ = 0;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  bool full_ = false;
};

}  // namespace engine::ui::render
