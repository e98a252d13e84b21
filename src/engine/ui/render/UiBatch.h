#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

namespace engine::ui::render {

// How a quad's fragment is coloured.
enum class Fill : uint8_t {
  shape,        // a rounded rectangle by its distance function, with an optional outline
  texture,      // the texture tinted by the colour
  glyph,        // the texture's alpha in the colour
  colourGlyph,  // the texture as it is (emoji), faded by the colour's alpha
};

struct Quad {
  Box box;  // pixels, top left origin
  Box uv{{0, 0}, {1, 1}};
  Fill fill = Fill::shape;
  Color color{1};
  Color outlineColor{0, 0, 0, 1};
  float radius = 0;   // pixels
  float outline = 0;  // pixels
};

// Collects quads and draws them in as few calls as texture and clip changes allow. Shapes use no texture
// and glyphs read their own (bound apart), so only a change of picture or clip starts a new call. Needs a
// current GLES3 context from the first Begin; Release frees what it made.
class UiBatch {
 public:
  ~UiBatch();
  void Begin(glm::ivec2 sizePx);
  void SetTexture(uint32_t texture);  // for Fill::texture quads
  void SetGlyphs(uint32_t texture);   // for Fill::glyph and Fill::colourGlyph quads
  void SetClip(const Box& pixels);
  void Add(const Quad& quad);
  void End();
  void Release();
  int DrawCalls() const { return drawCalls_; }  // since the last Begin

 private:
  void Flush();
  void Init();

  struct Vertex {
    float x, y, u, v;
    float lx, ly, hw, hh;  // position from the quad's centre, and its half size (pixels)
    float radius, outline, mode, pad;
    uint8_t color[4];
    uint8_t outlineColor[4];
  };
  std::vector<Vertex> vertices_;
  glm::ivec2 size_{0};
  uint32_t program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
  int sizeUniform_ = -1;
  uint32_t texture_ = 0, glyphs_ = 0;
  Box clip_;
  bool ready_ = false;
  int drawCalls_ = 0;
};

}  // namespace engine::ui::render
