/*
 * Turns characters into rectangles of one shared texture, rasterising each on first request and
 * answering later requests from a map. Plain glyphs and grown outlines go through the same row
 * packing, so they compete for the same space. The texture is created by whichever call needs it
 * first, and Release resets the whole state so that the cycle can start again. A GL context must
 * be current whenever a glyph may be made or the texture released.
 */
#include "engine/ui/render/GlyphAtlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"

namespace engine::ui::render {

namespace {

// The most alpha within `radius` pixels of each pixel of a w × h alpha image. Rows are first spread by
// each half width the disc has, then the disc's rows are combined: about area × radius × diameter steps.
std::vector<uint8_t> Spread(const std::vector<uint8_t>& alpha, int w, int h, int radius) {
  // Half width of the disc at each distance from its middle row. Radius 2 gives 2, 2 and 0, so
  // only those two widths are spread below and the slot for 1 stays empty.
  std::vector<int> spans(static_cast<size_t>(radius) + 1);
  for (int dy = 0; dy <= radius; ++dy)
    spans[static_cast<size_t>(dy)] =
        static_cast<int>(std::lround(std::sqrt(float(radius * radius - dy * dy))));
  std::vector<std::vector<uint8_t>> spread(static_cast<size_t>(radius) + 1);
  for (int span : spans) {
    auto& rows = spread[static_cast<size_t>(span)];
    if (!rows.empty()) continue;
    rows.assign(alpha.size(), 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint8_t most = 0;
        for (int k = std::max(0, x - span); k <= std::min(w - 1, x + span); ++k)
          most = std::max(most, alpha[static_cast<size_t>(y) * w + k]);
        rows[static_cast<size_t>(y) * w + x] = most;
      }
  }
  std::vector<uint8_t> out(alpha.size(), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t most = 0;
      // Clamping dy keeps y + dy inside the image; what lies past the border counts as
      // transparent.
      for (int dy = std::max(-radius, -y); dy <= std::min(radius, h - 1 - y); ++dy) {
        const auto& rows = spread[static_cast<size_t>(spans[static_cast<size_t>(std::abs(dy))])];
        most = std::max(most, rows[static_cast<size_t>(y + dy) * w + x]);
      }
      out[static_cast<size_t>(y) * w + x] = most;
    }
  return out;
}

// The bitmap's shape grown by `radius` pixels, as white on transparent, with room for it on every side.
// A whole radius keeps the edge as sharp as the glyph's; rounding it moves the edge by half a bitmap
// pixel at most, below a screen pixel at the sizes the interface draws.
Fonts::Bitmap Grown(const Fonts::Bitmap& in, int radius) {
  Fonts::Bitmap out = in;
  out.width = in.width + 2 * radius;
  out.height = in.height + 2 * radius;
  const int w = out.width, h = out.height;
  // The border must exist before spreading, since Spread cannot write outside its image: a 10 × 12
  // bitmap with radius 3 becomes 16 × 18.
  std::vector<uint8_t> alpha(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < in.height; ++y)
    for (int x = 0; x < in.width; ++x)
      alpha[static_cast<size_t>(y + radius) * w + x + radius] =
          in.rgba[(static_cast<size_t>(y) * in.width + x) * 4 + 3];
  const std::vector<uint8_t> grown = Spread(alpha, w, h, radius);
  // White even where alpha is 0, so linear filtering at the edge blends in no dark colour.
  out.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
  for (size_t i = 0; i < grown.size(); ++i) out.rgba[i * 4 + 3] = grown[i];
  out.colour = false;
  return out;
}

}  // namespace

void GlyphAtlas::Init() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Cleared to transparent, so the gaps between glyphs add nothing when filtering samples across a
  // glyph's edge.
  std::vector<uint8_t> clear(static_cast<size_t>(kSize) * kSize * 4, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

uint32_t GlyphAtlas::texture() {
  if (!texture_) Init();
  return texture_;
}

// Packs left to right in rows as high as their tallest bitmap, with a free pixel between
// neighbours. On false, g is untouched and so stays undrawn.
bool GlyphAtlas::Place(const Fonts::Bitmap& bitmap, Glyph& g) {
  if (!texture_) Init();
  // With the pen at 2000, a bitmap 50 wide would need 2051 of the 2048 pixels, so it starts the
  // next row at x = 1.
  if (penX_ + bitmap.width + 1 > kSize) {
    penX_ = 1;
    penY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  if (penY_ + bitmap.height + 1 > kSize || bitmap.width + 2 > kSize) {
    if (!full_) base::Log::Warning("Interface glyph atlas is full; further glyphs are not drawn");
    // The flag only keeps the warning from repeating; a later, lower bitmap is still tried and may
    // fit.
    full_ = true;
    return false;
  }
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.rgba.data());
  const float k = 1.0f / kSize;
  g.drawn = true;
  g.uv = {glm::vec2(penX_, penY_) * k, glm::vec2(penX_ + bitmap.width, penY_ + bitmap.height) * k};
  g.size = glm::vec2(bitmap.width, bitmap.height) * bitmap.scale;
  g.top = bitmap.top;
  g.unit = bitmap.scale;
  g.colour = bitmap.colour;
  penX_ += bitmap.width + 1;
  rowHeight_ = std::max(rowHeight_, bitmap.height);
  return true;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t c) {
  if (auto it = glyphs_.find(c); it != glyphs_.end()) return it->second;
  // Inserted before anything can fail, so a character without a bitmap is remembered as undrawn
  // and not rasterised again. References into the map survive later insertions, until Release
  // clears it.
  Glyph& g = glyphs_[c];
  Fonts::Bitmap bitmap;
  if (c == U' ' || !Fonts::Get().Rasterise(c, bitmap) || bitmap.width == 0 || bitmap.height == 0) return g;
  Place(bitmap, g);
  return g;
}

const GlyphAtlas::Glyph& GlyphAtlas::Outline(char32_t c, float radius) {
  // Rounding before the lookup lets 2.6 and 3.2 share the entry for 3.
  const int whole = static_cast<int>(std::lround(radius));
  const auto key = std::make_pair(c, whole);
  if (auto it = outlines_.find(key); it != outlines_.end()) return it->second;
  Glyph& g = outlines_[key];
  Fonts::Bitmap bitmap;
  if (whole < 1 || whole > kMaxOutline || c == U' ' || !Fonts::Get().Rasterise(c, bitmap) || bitmap.colour ||
      bitmap.width == 0 || bitmap.height == 0)
    return g;
  if (!Place(Grown(bitmap, whole), g)) return g;
  // Growing added whole pixels above and left of the shape, so its origin moves back by as much to
  // stay aligned with the glyph: 4 pixels at scale 0.5 shift both by 2.
  g.top = bitmap.top - static_cast<float>(whole) * bitmap.scale;
  g.left = -static_cast<float>(whole) * bitmap.scale;
  return g;
}

void GlyphAtlas::Release() {
  if (texture_) glDeleteTextures(1, &texture_);
  // Zero makes the next use run Init again.
  texture_ = 0;
  glyphs_.clear();
  outlines_.clear();
  penX_ = penY_ = 1;
  rowHeight_ = 0;
  full_ = false;
}

}  // namespace engine::ui::render
