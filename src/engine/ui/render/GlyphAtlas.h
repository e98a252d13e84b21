#pragma once
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/ui/Fonts.h"
#include "engine/ui/Rect.h"

namespace engine::ui::render {

// Glyph bitmaps from Fonts packed into one texture in rows. Glyphs are made once, at the fonts' raster
// size, and kept for the run; when the texture is full, further glyphs are not drawn (logged once).
// A glyph's outline is kept too: its shape grown by a radius, drawn as one quad under the glyph instead
// of a ring of copies, which cost the software GL most of an interface frame.
class GlyphAtlas {
 public:
  static constexpr int kSize = 2048;

  struct Glyph {
    bool drawn = false;  // false: nothing to draw (a space, or no face has it)
    Box uv;
    glm::vec2 size{0};  // at the raster size, in primary units
    float top = 0;
    float unit = 1;  // raster units per bitmap pixel
    float left = 0;  // from the pen to the bitmap's left, at the raster size; below 0 for an outline
    bool colour = false;
  };
  static constexpr int kMaxOutline = 40;  // bitmap pixels; wider outlines keep to the ring of copies

  uint32_t texture();  // made on first use
  const Glyph& Get(char32_t codePoint);
  // The glyph grown by `radius` bitmap pixels (rounded, 1 … kMaxOutline), white; not drawn for colour
  // glyphs, when the radius is out of range or when the texture is full.
  const Glyph& Outline(char32_t codePoint, float radius);
  void Release();

 private:
  void Init();
  bool Place(const Fonts::Bitmap& bitmap, Glyph& g);
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::map<std::pair<char32_t, int>, Glyph> outlines_;
  uint32_t texture_ = 0;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  bool full_ = false;
};

}  // namespace engine::ui::render
