#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/render/RunSorter.h"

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
  float angle = 0;    // radians clockwise on screen about the box's centre; not for shapes
};

// Collects quads and draws them in few calls, each with a program made for one kind of fill: the software
// GL runs every branch of a shader at every pixel, so one shader for all fills cost each pixel three
// texture reads and the corner maths. Between changes of clip, quads are sorted into a run per program
// and texture while whatever overlaps keeps its order. A rounded rectangle is cut into parts, so that
// only its corners and a thin band along its edges pay for the distance maths. Needs a current GLES3 context
// from the first Begin; Release frees what it made.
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
  enum Program : uint8_t { kPlain, kShape, kTexture, kGlyph, kPrograms };
  void Flush();
  void Init();

  struct Vertex {
    float x, y, u, v;
    float lx, ly, hw, hh;  // position from the quad's centre, and its half size (pixels)
    float radius, outline, mode, pad;
    uint8_t color[4];
    uint8_t outlineColor[4];
  };
  void AddShape(const Quad& quad, const Vertex& base);
  void Push(const Box& part, const Quad& quad, Vertex v, Program program);
  std::vector<Vertex> vertices_;  // four a quad, in the order added
  std::vector<Vertex> sorted_;    // the same, run after run, as drawn
  RunSorter sorter_;
  glm::ivec2 size_{0};
  uint32_t programs_[kPrograms] = {}, vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
  int sizeUniforms_[kPrograms] = {-1, -1, -1, -1};
  uint32_t texture_ = 0, glyphs_ = 0;
  Box clip_;
  bool ready_ = false;
  int drawCalls_ = 0;
};

}  // namespace engine::ui::render
