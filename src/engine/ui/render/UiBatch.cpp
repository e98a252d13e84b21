#include "engine/ui/render/UiBatch.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <limits>
#include <string>

#include <glm/common.hpp>

#include "engine/render/GlProgram.h"

namespace engine::ui::render {

namespace {
constexpr size_t kMaxQuads = 8192;  // per draw call; the index buffer is made for this many

// A quad's shape, colours and fill are the same at its four corners, so they pass flat: the software GL
// then sets them up once per triangle instead of interpolating them at every pixel.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec4 aPosUv;
layout(location = 1) in vec4 aLocal;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aOutline;
uniform vec2 uSize;
out vec4 vUvLocal;
flat out vec4 vShape;  // half width, half height, radius, outline (pixels)
flat out float vMode;
flat out vec4 vColor;
flat out vec4 vOutline;
void main() {
  vec2 p = aPosUv.xy / uSize * 2.0 - 1.0;
  gl_Position = vec4(p.x, -p.y, 0.0, 1.0);
  vUvLocal = vec4(aPosUv.zw, aLocal.xy);
  vShape = vec4(aLocal.zw, aShape.xy);
  vMode = aShape.z;
  vColor = aColor;
  vOutline = aOutline;
}
)";

// One fragment shader per program, from the same inputs. Every pixel of a quad runs all of its shader.
const char* kFragmentHead = R"(#version 300 es
precision mediump float;
in vec4 vUvLocal;
flat in vec4 vShape;
flat in float vMode;
flat in vec4 vColor;
flat in vec4 vOutline;
uniform sampler2D uTexture;
uniform sampler2D uGlyphs;
out vec4 fragColor;
)";

const char* kFragmentBodies[] = {
    // plain: the inside of a shape, where its distance maths gives its colour at every pixel
    R"(void main() { fragColor = vec4(vColor.rgb * vColor.a, vColor.a); }
)",
    // shape: a rounded rectangle by its distance function, with an optional outline
    R"(float RoundedBox(vec2 p, vec2 extent, float r) {
  vec2 q = abs(p) - extent + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
  float d = RoundedBox(vUvLocal.zw, vShape.xy, vShape.z);
  float outline = vShape.w;
  vec4 c = vColor;
  if (outline > 0.0) c = mix(c, vOutline, smoothstep(-outline - 0.5, -outline + 0.5, d));
  c.a *= 1.0 - smoothstep(-0.5, 0.5, d);
  fragColor = vec4(c.rgb * c.a, c.a);
}
)",
    // texture, tinted
    R"(void main() {
  vec4 c = texture(uTexture, vUvLocal.xy) * vColor;
  fragColor = vec4(c.rgb * c.a, c.a);
}
)",
    // glyph: the atlas' alpha in the colour, or a colour glyph as it is, faded
    R"(void main() {
  vec4 t = texture(uGlyphs, vUvLocal.xy);
  vec4 c = vMode < 2.5 ? vec4(vColor.rgb, vColor.a * t.a) : vec4(t.rgb, t.a * vColor.a);
  fragColor = vec4(c.rgb * c.a, c.a);
}
)",
};

GLuint Link(const char* fragmentBody, const char* name) {
  const GLuint program =
      engine::render::BuildProgram(kVertex, std::string(kFragmentHead) + fragmentBody, name);
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
  glUniform1i(glGetUniformLocation(program, "uGlyphs"), 1);
  return program;
}

void Pack(const Color& c, uint8_t out[4]) {
  for (int i = 0; i < 4; ++i)
    out[i] = static_cast<uint8_t>(std::lround(glm::clamp(c[i], 0.0f, 1.0f) * 255.0f));
}

// Below this many pixels between its corners both ways, a shape is drawn whole.
constexpr float kLeastInside = 8;

// Where a corner of a quad's box lands once turned by the quad's angle about the box's centre.
bool IsTurned(const Quad& q) { return q.angle != 0 && q.fill != Fill::shape; }

glm::vec2 Turned(const Quad& q, glm::vec2 p) {
  if (!IsTurned(q)) return p;
  const glm::vec2 c = q.box.Center(), d = p - c;
  const float s = std::sin(q.angle), k = std::cos(q.angle);
  return c + glm::vec2(d.x * k - d.y * s, d.x * s + d.y * k);  // y points down: clockwise as seen
}

// The pixels a quad may touch: its box, or the box around it once turned.
Box Bounds(const Quad& q) {
  if (!IsTurned(q)) return q.box;
  Box b{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
  for (glm::vec2 p :
       {q.box.min, q.box.max, glm::vec2(q.box.min.x, q.box.max.y), glm::vec2(q.box.max.x, q.box.min.y)}) {
    const glm::vec2 t = Turned(q, p);
    b.min = glm::min(b.min, t);
    b.max = glm::max(b.max, t);
  }
  return b;
}
}  // namespace

UiBatch::~UiBatch() = default;  // the context may be gone by now: Release is explicit

void UiBatch::Init() {
  static constexpr const char* kNames[] = {"interface plain", "interface shape", "interface texture",
                                           "interface glyph"};
  for (int p = 0; p < kPrograms; ++p) {
    programs_[p] = Link(kFragmentBodies[p], kNames[p]);
    sizeUniforms_[p] = glGetUniformLocation(programs_[p], "uSize");
  }

  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  for (GLuint i = 0; i < 3; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(i * 16));
  }
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, outlineColor)));
  std::vector<uint16_t> indices;
  indices.reserve(kMaxQuads * 6);
  for (size_t q = 0; q < kMaxQuads; ++q) {
    const auto b = static_cast<uint16_t>((q * 4) & 0xFFFF);
    for (uint16_t k : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<uint16_t>(b + k));
  }
  glGenBuffers(1, &ibo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);

  const uint32_t white = 0xFFFFFFFF;
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  ready_ = true;
}

void UiBatch::Begin(glm::ivec2 sizePx) {
  if (!ready_) Init();
  size_ = sizePx;
  drawCalls_ = 0;
  texture_ = glyphs_ = white_;
  clip_ = {{0, 0}, glm::vec2(sizePx)};
  vertices_.clear();
  glViewport(0, 0, sizePx.x, sizePx.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  for (int p = 0; p < kPrograms; ++p) {
    glUseProgram(programs_[p]);
    glUniform2f(sizeUniforms_[p], static_cast<float>(sizePx.x), static_cast<float>(sizePx.y));
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glActiveTexture(GL_TEXTURE0);
}

void UiBatch::SetTexture(uint32_t texture) {
  if (texture == 0) texture = white_;
  texture_ = texture;  // each quad keeps the texture set when it was added
}

void UiBatch::SetGlyphs(uint32_t texture) {
  if (texture == 0) texture = white_;
  glyphs_ = texture;
}

void UiBatch::SetClip(const Box& pixels) {
  if (pixels.min == clip_.min && pixels.max == clip_.max) return;
  Flush();
  clip_ = pixels;
}

void UiBatch::Add(const Quad& q) {
  if (q.box.Empty() || Bounds(q).Intersect(clip_).Empty()) return;
  const bool seen = q.color.a > 0 || (q.outline > 0 && q.outlineColor.a > 0);
  if (!seen) return;                                   // a faded-out caption costs no fill
  if (vertices_.size() / 4 + 11 > kMaxQuads) Flush();  // a shape takes up to eleven quads
  const glm::vec2 half = q.box.Size() * 0.5f;
  Vertex v{};
  v.hw = half.x;
  v.hh = half.y;
  v.radius = glm::min(q.radius, glm::min(half.x, half.y));
  v.outline = q.outline;
  v.mode = static_cast<float>(q.fill);
  Pack(q.color, v.color);
  Pack(q.outlineColor, v.outlineColor);
  switch (q.fill) {
    case Fill::shape: AddShape(q, v); break;
    case Fill::texture: Push(q.box, q, v, kTexture); break;
    case Fill::glyph:
    case Fill::colourGlyph: Push(q.box, q, v, kGlyph); break;
  }
}

// Only the corners and a thin band along each edge need the distance maths: the corners for their curve,
// the bands for the outline and the half pixel of the soft edge. Every other pixel lies further from the
// rim than the corner radius or than the band, where that maths gives the fill colour exactly, so the rest
// is drawn as plain quads. All parts keep the whole shape's local coordinates.
void UiBatch::AddShape(const Quad& q, const Vertex& v) {
  const Box& b = q.box;
  const float band = glm::max(q.outline + 1.0f, 1.0f);
  const float corner = glm::max(v.radius, band);
  const glm::vec2 lo = b.min + corner, hi = b.max - corner;  // where the corners end
  const glm::vec2 in = b.min + band, out = b.max - band;     // where the bands end
  const bool small = hi.x - lo.x < kLeastInside && hi.y - lo.y < kLeastInside;
  if (hi.x < lo.x || hi.y < lo.y || small) {
    Push(b, q, v, kShape);
    return;
  }
  Push({b.min, lo}, q, v, kShape);
  Push({{hi.x, b.min.y}, {b.max.x, lo.y}}, q, v, kShape);
  Push({{b.min.x, hi.y}, {lo.x, b.max.y}}, q, v, kShape);
  Push({hi, b.max}, q, v, kShape);
  Push({{lo.x, b.min.y}, {hi.x, in.y}}, q, v, kShape);
  Push({{lo.x, out.y}, {hi.x, b.max.y}}, q, v, kShape);
  Push({{b.min.x, lo.y}, {in.x, hi.y}}, q, v, kShape);
  Push({{out.x, lo.y}, {b.max.x, hi.y}}, q, v, kShape);
  if (q.color.a <= 0) return;
  Push({{in.x, lo.y}, {out.x, hi.y}}, q, v, kPlain);
  Push({{lo.x, in.y}, {hi.x, lo.y}}, q, v, kPlain);
  Push({{lo.x, hi.y}, {hi.x, out.y}}, q, v, kPlain);
}

// One quad covering `part` of `q`: its texture coordinates and local position follow from where the part
// lies in the whole.
void UiBatch::Push(const Box& part, const Quad& q, Vertex v, Program program) {
  if (part.Empty()) return;  // a band as wide as its corner leaves no plain strip beside it
  const glm::vec2 centre = q.box.Center(), size = q.box.Size();
  for (int corner = 0; corner < 4; ++corner) {
    const float fx = static_cast<float>(corner & 1), fy = static_cast<float>(corner >> 1);
    v.x = glm::mix(part.min.x, part.max.x, fx);
    v.y = glm::mix(part.min.y, part.max.y, fy);
    const glm::vec2 f = (glm::vec2(v.x, v.y) - q.box.min) / size;
    v.u = glm::mix(q.uv.min.x, q.uv.max.x, f.x);
    v.v = glm::mix(q.uv.min.y, q.uv.max.y, f.y);
    v.lx = v.x - centre.x;
    v.ly = v.y - centre.y;
    const glm::vec2 turned = Turned(q, {v.x, v.y});
    v.x = turned.x;
    v.y = turned.y;
    vertices_.push_back(v);
  }
  const uint32_t texture = program == kTexture ? texture_ : program == kGlyph ? glyphs_ : 0;
  sorter_.Add({program, texture}, IsTurned(q) ? Bounds(q) : part);
}

void UiBatch::Flush() {
  if (vertices_.empty()) return;
  const Box c = clip_;
  glScissor(static_cast<GLint>(c.min.x), static_cast<GLint>(size_.y - c.max.y),
            static_cast<GLsizei>(glm::max(c.Size().x, 0.0f)),
            static_cast<GLsizei>(glm::max(c.Size().y, 0.0f)));
  sorted_.clear();
  for (size_t r = 0; r < sorter_.RunCount(); ++r)
    for (uint32_t quad : sorter_.RunAt(r).quads)
      sorted_.insert(sorted_.end(), vertices_.begin() + quad * 4, vertices_.begin() + quad * 4 + 4);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sorted_.size() * sizeof(Vertex)), sorted_.data(),
               GL_STREAM_DRAW);
  size_t first = 0;
  for (size_t r = 0; r < sorter_.RunCount(); ++r) {
    const RunSorter::Run& run = sorter_.RunAt(r);
    glUseProgram(programs_[run.key.program]);
    if (run.key.texture) {
      glActiveTexture(run.key.program == kGlyph ? GL_TEXTURE1 : GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, run.key.texture);
    }
    const auto count = static_cast<GLsizei>(run.quads.size() * 6);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT,
                   reinterpret_cast<void*>(first * 6 * sizeof(uint16_t)));
    first += run.quads.size();
    ++drawCalls_;
  }
  vertices_.clear();
  sorter_.Clear();
}

void UiBatch::End() {
  Flush();
  glActiveTexture(GL_TEXTURE0);  // glyph runs leave the second unit active
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

void UiBatch::Release() {
  if (!ready_) return;
  for (uint32_t& program : programs_) glDeleteProgram(program);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteTextures(1, &white_);
  ready_ = false;
}

}  // namespace engine::ui::render
