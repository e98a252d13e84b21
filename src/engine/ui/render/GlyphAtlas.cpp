#include "engine/ui/render/GlyphAtlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/ui/Fonts.h"

namespace engine::ui::render {

void GlyphAtlas::Init() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  std::vector<uint8_t> clear(static_cast<size_t>(kSize) * kSize * 4, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t c) {
  if (auto it = glyphs_.find(c); it != glyphs_.end()) return it->second;
  Glyph& g = glyphs_[c];
  Fonts::Bitmap bitmap;
  if (c == U' ' || !Fonts::Get().Rasterise(c, bitmap) || bitmap.width == 0 || bitmap.height == 0) return g;
  if (!texture_) Init();
  if (penX_ + bitmap.width + 1 > kSize) {
    penX_ = 1;
    penY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  if (penY_ + bitmap.height + 1 > kSize || bitmap.width + 2 > kSize) {
    if (!full_) base::Log::Warning("Interface glyph atlas is full; further glyphs are not drawn");
    full_ = true;
    return g;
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
  g.colour = bitmap.colour;
  penX_ += bitmap.width + 1;
  rowHeight_ = std::max(rowHeight_, bitmap.height);
  return g;
}

void GlyphAtlas::Release() {
  if (texture_) glDeleteTextures(1, &texture_);
  texture_ = 0;
  glyphs_.clear();
  penX_ = penY_ = 1;
  rowHeight_ = 0;
  full_ = false;
}

}  // namespace engine::ui::render
