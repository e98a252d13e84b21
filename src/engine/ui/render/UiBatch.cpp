#include "engine/ui/render/UiBatch.h"

#include <GLES3/gl3.h>
#include <cmath>

#include <glm/common.hpp>

#include "engine/base/Log.h"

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

const char* kFragment = R"(#version 300 es
precision mediump float;
in vec4 vUvLocal;
flat in vec4 vShape;
flat in float vMode;
flat in vec4 vColor;
flat in vec4 vOutline;
uniform sampler2D uTexture;
uniform sampler2D uGlyphs;
out vec4 fragColor;
float RoundedBox(vec2 p, vec2 extent, float r) {
  vec2 q = abs(p) - extent + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
  vec2 uv = vUvLocal.xy;
  vec4 c;
  if (vMode < 0.5) {
    float d = RoundedBox(vUvLocal.zw, vShape.xy, vShape.z);
    float outline = vShape.w;
    c = vColor;
    if (outline > 0.0) c = mix(c, vOutline, smoothstep(-outline - 0.5, -outline + 0.5, d));
    c.a *= 1.0 - smoothstep(-0.5, 0.5, d);
  } else if (vMode < 1.5) {
    c = texture(uTexture, uv) * vColor;
  } else if (vMode < 2.5) {
    c = vec4(vColor.rgb, vColor.a * texture(uGlyphs, uv).a);
  } else {
    c = texture(uGlyphs, uv);
    c.a *= vColor.a;
  }
  fragColor = vec4(c.rgb * c.a, c.a);
}
)";

GLuint Compile(GLenum type, const char* source) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    base::Log::Error("Interface shader: {}", log);
  }
  return s;
}

void Pack(const Color& c, uint8_t out[4]) {
  for (int i = 0; i < 4; ++i)
    out[i] = static_cast<uint8_t>(std::lround(glm::clamp(c[i], 0.0f, 1.0f) * 255.0f));
}
}  // namespace

UiBatch::~UiBatch() = default;  // the context may be gone by now: Release is explicit

void UiBatch::Init() {
  const GLuint vs = Compile(GL_VERTEX_SHADER, kVertex), fs = Compile(GL_FRAGMENT_SHADER, kFragment);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  sizeUniform_ = glGetUniformLocation(program_, "uSize");
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
  glUniform1i(glGetUniformLocation(program_, "uGlyphs"), 1);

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
  glUseProgram(program_);
  glUniform2f(sizeUniform_, static_cast<float>(sizePx.x), static_cast<float>(sizePx.y));
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glActiveTexture(GL_TEXTURE0);
}

void UiBatch::SetTexture(uint32_t texture) {
  if (texture == 0) texture = white_;
  if (texture == texture_) return;
  Flush();
  texture_ = texture;
}

void UiBatch::SetGlyphs(uint32_t texture) {
  if (texture == 0) texture = white_;
  if (texture == glyphs_) return;
  Flush();
  glyphs_ = texture;
}

void UiBatch::SetClip(const Box& pixels) {
  if (pixels.min == clip_.min && pixels.max == clip_.max) return;
  Flush();
  clip_ = pixels;
}

void UiBatch::Add(const Quad& q) {
  if (q.box.Empty() || q.box.Intersect(clip_).Empty()) return;
  const bool seen = q.color.a > 0 || (q.outline > 0 && q.outlineColor.a > 0);
  if (!seen) return;  // a faded-out caption costs no fill
  if (vertices_.size() / 4 >= kMaxQuads) Flush();
  const glm::vec2 half = q.box.Size() * 0.5f;
  const float mode = static_cast<float>(q.fill);
  Vertex v{};
  v.hw = half.x;
  v.hh = half.y;
  v.radius = glm::min(q.radius, glm::min(half.x, half.y));
  v.outline = q.outline;
  v.mode = mode;
  Pack(q.color, v.color);
  Pack(q.outlineColor, v.outlineColor);
  for (int corner = 0; corner < 4; ++corner) {
    const float fx = static_cast<float>(corner & 1), fy = static_cast<float>(corner >> 1);
    v.x = glm::mix(q.box.min.x, q.box.max.x, fx);
    v.y = glm::mix(q.box.min.y, q.box.max.y, fy);
    v.u = glm::mix(q.uv.min.x, q.uv.max.x, fx);
    v.v = glm::mix(q.uv.min.y, q.uv.max.y, fy);
    v.lx = (fx * 2 - 1) * half.x;
    v.ly = (fy * 2 - 1) * half.y;
    vertices_.push_back(v);
  }
}

void UiBatch::Flush() {
  if (vertices_.empty()) return;
  const Box c = clip_;
  glScissor(static_cast<GLint>(c.min.x), static_cast<GLint>(size_.y - c.max.y),
            static_cast<GLsizei>(glm::max(c.Size().x, 0.0f)),
            static_cast<GLsizei>(glm::max(c.Size().y, 0.0f)));
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, glyphs_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
  ++drawCalls_;
  vertices_.clear();
}

void UiBatch::End() {
  Flush();
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

void UiBatch::Release() {
  if (!ready_) return;
  glDeleteProgram(program_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteTextures(1, &white_);
  ready_ = false;
}

}  // namespace engine::ui::render
