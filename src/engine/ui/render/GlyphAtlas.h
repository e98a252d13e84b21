#pragma once
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ui/Fonts.h"
#include "engine/ui/Rect.h"

namespace engine::ui::render {

// Glyph bitmaps from Fonts packed in rows into textures ("pages"), a new page when one is full. Glyphs are
// made once, at the fonts' raster size, and kept for the run; one language's glyphs and outlines fill
// about one page, and switching through several (CJK most of all) needs more. When kMaxPages are full,
// further glyphs are not drawn (logged once, and counted).
// A glyph's outline is kept too: its shape grown by a radius, drawn as one quad under the glyph instead
// of a ring of copies, which cost the software GL most of an interface frame.
class GlyphAtlas {
 public:
  static constexpr int kSize = 2048;
  static constexpr int kMaxPages = 6;  // 16 MB of texture each

  struct Glyph {
    bool drawn = false;  // false: nothing to draw (a space, or no face has it)
    Box uv;
    glm::vec2 size{0};  // at the raster size, in primary units
    float top = 0;
    float unit = 1;  // raster units per bitmap pixel
    float left = 0;  // from the pen to the bitmap's left, at the raster size; below 0 for an outline
    bool colour = false;
    int page = 0;          // of texture(page)
    bool dropped = false;  // had a bitmap but found no room
  };
  static constexpr int kMaxOutline = 40;  // bitmap pixels; wider outlines keep to the ring of copies

  uint32_t texture(int page = 0);  // the first page is made on first use
  int pages() const { return static_cast<int>(pages_.size()); }
  const Glyph& Get(char32_t codePoint);
  // The glyph grown by `radius` bitmap pixels (rounded, 1 … kMaxOutline), white; not drawn for colour
  // glyphs, when the radius is out of range or when the texture is full.
  const Glyph& Outline(char32_t codePoint, float radius);
  void Release();

 private:
  void AddPage();
  bool Place(const Fonts::Bitmap& bitmap, Glyph& g);
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::map<std::pair<char32_t, int>, Glyph> outlines_;
  std::vector<uint32_t> pages_;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  bool full_ = false;
};

}  // namespace engine::ui::render
