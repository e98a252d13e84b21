#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Environment.h"
#include "engine/render/GlProgram.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/Shaders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace engine::render {

namespace {

struct GpuMesh {
  std::weak_ptr<const Mesh> source;
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei count = 0;
};

}  // namespace

glm::u8vec4 Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= size.x || y >= size.y) return glm::u8vec4(0);
  const size_t i = (static_cast<size_t>(y) * size.x + x) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

struct Renderer::Gpu {
  GLuint meshPrograms[3][2] = {};  // by shading, then with cracks; each built when first drawn
  GLuint skyProgram = 0, shadowProgram = 0, quadProgram = 0;
  GLuint instanceBuffer = 0, shadowBuffer = 0, shadowVao = 0, quadBuffer = 0, quadVao = 0, skyVao = 0;
  GLuint whiteTexture = 0;
  // Where a camera drawn at a lower resolution draws before it is stretched over its viewport; resized
  // to each such camera, kept for the run.
  GLuint stretchProgram = 0, stretchVao = 0;
  GLuint scaledFramebuffer = 0, scaledColor = 0, scaledDepth = 0;
  glm::ivec2 scaledSize{0};
  std::unordered_map<uint64_t, GpuMesh> meshes;
  std::map<std::string, GLuint> textures;  // by image path and raster size
  FrameStats* stats = nullptr;

  ~Gpu();
  void Init();
  GLuint MeshProgram(Shading shading, bool cracked);
  GpuMesh& Upload(const MeshPtr& mesh);
  void ReleaseUnused();
  GLuint Texture(const SpriteRenderer& sprite);
  void BindScaled(glm::ivec2 size);
  void StretchScaled(GLuint framebuffer, glm::ivec4 rect);
  static void Uniform(GLuint program, const char* name, glm::vec3 v) {
    glUniform3fv(glGetUniformLocation(program, name), 1, glm::value_ptr(v));
  }
  static void Uniform(GLuint program, const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, glm::value_ptr(m));
  }
  static void Uniform(GLuint program, const char* name, int v) {
    glUniform1i(glGetUniformLocation(program, name), v);
  }
  static void Uniform(GLuint program, const char* name, float v) {
    glUniform1f(glGetUniformLocation(program, name), v);
  }
  void Counted(int triangles) {
    ++stats->drawCalls;
    stats->triangles += triangles;
  }
};

void Renderer::Gpu::Init() {
  skyProgram = BuildProgram(shaders::kSkyVertex, shaders::kSkyFragment, "sky");
  shadowProgram = BuildProgram(shaders::kShadowVertex, shaders::kShadowFragment, "shadow");
  quadProgram = BuildProgram(shaders::kQuadVertex, shaders::kQuadFragment, "quad");
  stretchProgram = BuildProgram(shaders::kStretchVertex, shaders::kStretchFragment, "stretch");
  glGenBuffers(1, &instanceBuffer);
  glGenBuffers(1, &shadowBuffer);
  glGenBuffers(1, &quadBuffer);
  glGenVertexArrays(1, &skyVao);
  glGenVertexArrays(1, &stretchVao);

  glGenVertexArrays(1, &shadowVao);
  glBindVertexArray(shadowVao);
  glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(BlobShadow), nullptr);
  glVertexAttribDivisor(0, 1);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, sizeof(BlobShadow),
                        reinterpret_cast<void*>(offsetof(BlobShadow, strength)));
  glVertexAttribDivisor(1, 1);

  glGenVertexArrays(1, &quadVao);
  glBindVertexArray(quadVao);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, color)));
  glBindVertexArray(0);

  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture);
  glBindTexture(GL_TEXTURE_2D, whiteTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GLuint Renderer::Gpu::MeshProgram(Shading shading, bool cracked) {
  GLuint& program = meshPrograms[static_cast<int>(shading)][cracked ? 1 : 0];
  if (program) return program;
  // The defines go after the version line, which must come first.
  std::string defines = "#define SHADING " + std::to_string(static_cast<int>(shading)) + "\n";
  if (cracked) defines += "#define CRACKS\n";
  std::string vertex = shaders::kMeshVertex, fragment = shaders::kMeshFragment;
  vertex.insert(vertex.find('\n') + 1, defines);
  fragment.insert(fragment.find('\n') + 1, defines);
  program = BuildProgram(vertex, fragment, cracked ? "cracked mesh" : "mesh");
  return program;
}

Renderer::Gpu::~Gpu() {
  for (auto& [id, m] : meshes) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  for (auto& [key, t] : textures)
    if (t != whiteTexture) glDeleteTextures(1, &t);
  glDeleteTextures(1, &whiteTexture);
  const GLuint buffers[] = {instanceBuffer, shadowBuffer, quadBuffer};
  glDeleteBuffers(3, buffers);
  const GLuint arrays[] = {skyVao, shadowVao, quadVao, stretchVao};
  glDeleteVertexArrays(4, arrays);
  for (const auto& byCracks : meshPrograms)
    for (GLuint p : byCracks) glDeleteProgram(p);
  for (GLuint p : {skyProgram, shadowProgram, quadProgram, stretchProgram}) glDeleteProgram(p);
  glDeleteFramebuffers(1, &scaledFramebuffer);
  glDeleteTextures(1, &scaledColor);
  glDeleteRenderbuffers(1, &scaledDepth);
}

GpuMesh& Renderer::Gpu::Upload(const MeshPtr& mesh) {
  auto [it, fresh] = meshes.try_emplace(mesh->id());
  GpuMesh& g = it->second;
  if (!fresh) return g;
  g.source = mesh;
  g.count = static_cast<GLsizei>(mesh->indices.size());
  glGenVertexArrays(1, &g.vao);
  glGenBuffers(1, &g.vbo);
  glGenBuffers(1, &g.ibo);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(Vertex)),
               mesh->vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  for (GLuint a = 3; a <= 9; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
               mesh->indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  return g;
}

void Renderer::Gpu::ReleaseUnused() {
  for (auto it = meshes.begin(); it != meshes.end();) {
    if (!it->second.source.expired()) {
      ++it;
      continue;
    }
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vbo);
    glDeleteBuffers(1, &it->second.ibo);
    it = meshes.erase(it);
  }
}

GLuint Renderer::Gpu::Texture(const SpriteRenderer& sprite) {
  const std::string key =
      sprite.image + "@" + std::to_string(sprite.rasterPx.x) + "x" + std::to_string(sprite.rasterPx.y);
  auto [it, fresh] = textures.try_emplace(key, whiteTexture);
  if (!fresh || sprite.image.empty()) return it->second;
  const std::string path = assets::Assets::PathOf(sprite.image).string();
  SDL_Surface* loaded = nullptr;
  if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
    const bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    loaded = svg ? IMG_LoadSizedSVG_RW(rw, sprite.rasterPx.x, sprite.rasterPx.y) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
  }
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
  SDL_FreeSurface(loaded);
  if (!rgba) {
    base::Log::Warning("Image '{}' does not load: {}", path, SDL_GetError());
    return it->second;
  }
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(rgba);
  it->second = id;
  return id;
}

void Renderer::Gpu::BindScaled(glm::ivec2 size) {
  if (!scaledFramebuffer) {
    glGenFramebuffers(1, &scaledFramebuffer);
    glGenTextures(1, &scaledColor);
    glGenRenderbuffers(1, &scaledDepth);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, scaledFramebuffer);
  if (size == scaledSize) return;
  scaledSize = size;
  glBindTexture(GL_TEXTURE_2D, scaledColor);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scaledColor, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, scaledDepth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, scaledDepth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw RenderError("The target of cameras drawn at a lower resolution cannot be made");
}

void Renderer::Gpu::StretchScaled(GLuint framebuffer, glm::ivec4 rect) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(rect.x, rect.y, rect.z, rect.w);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glUseProgram(stretchProgram);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, scaledColor);
  Uniform(stretchProgram, "uTexture", 0);
  glBindVertexArray(stretchVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  Counted(1);
}

Renderer::Renderer() : gpu_(std::make_unique<Gpu>()) {
  gpu_->stats = &stats_;
  gpu_->Init();
}

Renderer::~Renderer() = default;

namespace {

struct View {
  const Camera* camera;
  glm::mat4 viewProjection;
  ViewBasis basis;
  bool flipsWinding;    // the view matrix mirrors, so outward faces reach the screen clockwise
  float pixelsPerUnit;  // screen pixels a world unit spans where clip w is 1 (at depth 1, or anywhere
                        // orthographic)
};

// A run of the camera-facing triangles of lines, particles and sprites, in one buffer per camera.
struct QuadBatch {
  GLuint texture;
  bool additive;
  int mode;  // as the quad program's uMode
  size_t first, count;
};

}  // namespace

struct Renderer::Pass {
  Gpu& gpu;
  const DrawList& g;
  glm::ivec2 target;
  GLuint framebuffer;  // the target's

  void DrawCamera(const Camera& camera);
  void DrawView(const Camera& camera, glm::ivec4 rect, float aspect);
  void Clear(const Camera& camera, glm::ivec4 rect);
  void DrawSky(const Camera& camera, const View& view);
  void DrawMeshes(const View& view, bool transparent);
  void SetMeshUniforms(GLuint program, const View& view, int cracksOn);
  void DrawShadows(const View& view);
  void DrawQuads(const View& view);
  void SetFog(GLuint program, const View& view);
};

void Renderer::Pass::SetFog(GLuint program, const View& view) {
  Gpu::Uniform(program, "uCameraPosition", view.basis.position);
  Gpu::Uniform(program, "uFogColor", g.Look().fogColor);
  const Environment& look = g.Look();
  Gpu::Uniform(
      program, "uFog",
      glm::vec3(look.fogStart, 1 / std::max(look.fogEnd - look.fogStart, 0.001f), look.fog ? 1.0f : 0.0f));
}

void Renderer::Pass::Clear(const Camera& camera, glm::ivec4 rect) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(rect.x, rect.y, rect.z, rect.w);
  glDepthMask(GL_TRUE);
  switch (camera.clear) {
    case Camera::Clear::sky:
    case Camera::Clear::depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case Camera::Clear::color: {
      const glm::vec4& c = camera.backgroundColor;
      glClearColor(c.r, c.g, c.b, c.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case Camera::Clear::nothing: break;
  }
  glDisable(GL_SCISSOR_TEST);
}

// At the far plane, where the depth test leaves it only the pixels that no solid mesh covers.
void Renderer::Pass::DrawSky(const Camera& camera, const View& view) {
  if (camera.clear != Camera::Clear::sky) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glUseProgram(gpu.skyProgram);
  Gpu::Uniform(gpu.skyProgram, "uInverseViewProjection", glm::inverse(view.viewProjection));
  Gpu::Uniform(gpu.skyProgram, "uOrthographic", camera.orthographic ? 1 : 0);
  Gpu::Uniform(gpu.skyProgram, "uTop", g.Look().skyTop);
  Gpu::Uniform(gpu.skyProgram, "uHorizon", g.Look().skyHorizon);
  Gpu::Uniform(gpu.skyProgram, "uBottom", g.Look().skyBottom);
  glBindVertexArray(gpu.skyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  gpu.Counted(1);
}

void Renderer::Pass::SetMeshUniforms(GLuint program, const View& view, int cracksOn) {
  glUseProgram(program);
  Gpu::Uniform(program, "uViewProjection", view.viewProjection);
  Gpu::Uniform(program, "uToLight", -glm::normalize(g.Look().lightDirection));
  Gpu::Uniform(program, "uLightColor", g.Look().lightColor);
  Gpu::Uniform(program, "uAmbientSky", g.Look().ambientSky);
  Gpu::Uniform(program, "uAmbientGround", g.Look().ambientGround);
  Gpu::Uniform(program, "uSkyHorizon", g.Look().skyHorizon);
  Gpu::Uniform(program, "uCracksOn", cracksOn);
  Gpu::Uniform(program, "uTime", static_cast<float>(time::Frame().time));
  SetFog(program, view);
}

namespace {

// The six planes of a view's frustum, each (n, d) with n·p + d >= 0 on the inner side.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& viewProjection) {
  const glm::mat4 rows = glm::transpose(viewProjection);
  return {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
          rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

// A box wholly beyond one plane cannot reach the screen. The margin, in world units, leaves room for
// what a vertex program moves (waves, sway).
bool OutsideView(const std::array<glm::vec4, 6>& planes, glm::vec3 lo, glm::vec3 hi) {
  constexpr float kMargin = 1;
  lo -= kMargin;
  hi += kMargin;
  for (const glm::vec4& p : planes) {
    const glm::vec3 far{p.x > 0 ? hi.x : lo.x, p.y > 0 ? hi.y : lo.y, p.z > 0 ? hi.z : lo.z};
    if (glm::dot(glm::vec3(p), far) + p.w < 0) return true;
  }
  return false;
}

// A box thin along two axes (a mesh scaled to a point or a line, as effects end) holds no triangle with
// an area, so no pixel: the vertex work of drawing it is spared. A flat box still draws.
bool Arealess(glm::vec3 lo, glm::vec3 hi) {
  constexpr float kThin = 1e-5f;  // world units
  const glm::vec3 size = hi - lo;
  return (size.x > kThin) + (size.y > kThin) + (size.z > kThin) < 2;
}

}  // namespace

void Renderer::Pass::DrawMeshes(const View& view, bool transparent) {
  struct Item {
    const MeshDraw* draw;
    const MeshPtr* mesh;  // the one drawn: the renderer's, or its coarse stand-in
    float depth;          // world units along the view, to the box's centre
    auto Key() const { return std::tuple(draw->transparent, draw->shading, draw->mirrored, (*mesh)->id()); }
  };
  std::vector<Item> items;
  const auto planes = FrustumPlanes(view.viewProjection);
  bool coarse = false;
  for (const MeshDraw& item : g.meshes) {
    if (item.transparent != transparent || !(item.layerBit & view.camera->cullingMask)) continue;
    if (OutsideView(planes, item.worldMin, item.worldMax) || Arealess(item.worldMin, item.worldMax)) continue;
    const glm::vec3 centre = (item.worldMin + item.worldMax) * 0.5f;
    const MeshPtr* mesh = &item.renderer->mesh;
    if (const Mesh& m = **mesh; m.coarse && m.coarseBelowPx > 0) {
      const float w = (view.viewProjection * glm::vec4(centre, 1)).w;
      const glm::vec3 size = item.worldMax - item.worldMin;
      const float spanPx = std::max({size.x, size.y, size.z}) * view.pixelsPerUnit / std::max(w, 1e-4f);
      if (spanPx < m.coarseBelowPx) {
        mesh = &m.coarse;
        coarse = true;
      }
    }
    items.push_back({&item, mesh, glm::dot(centre - view.basis.position, view.basis.forward)});
  }
  // The list comes sorted by mesh; stand-ins join the runs of their own mesh.
  if (coarse)
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.Key() < b.Key(); });
  struct Run {
    const MeshDraw* first;
    const MeshPtr* mesh;
    size_t offset, count;
    bool cracked;   // some instance shows cracks
    float nearest;  // the depth of its nearest instance
  };
  std::vector<Run> runs;
  const int cracksOn = ShaderGlobals::GetGlobalInt("_cracksON");
  for (size_t i = 0; i < items.size(); ++i) {
    const MeshDraw& item = *items[i].draw;
    if (runs.empty() || items[runs.back().offset].Key() != items[i].Key())
      runs.push_back({&item, items[i].mesh, i, 0, false, 0});
    ++runs.back().count;
    runs.back().cracked |= cracksOn == 1 && item.data.params.x > 0;
  }
  if (runs.empty()) return;
  if (!transparent) {
    // Near first, so the depth test spares the pixels that nearer solids already cover.
    for (Run& run : runs) {
      const auto from = items.begin() + static_cast<long>(run.offset);
      std::sort(from, from + static_cast<long>(run.count),
                [](const Item& a, const Item& b) { return a.depth < b.depth; });
      run.nearest = from->depth;
    }
    std::stable_sort(runs.begin(), runs.end(),
                     [](const Run& a, const Run& b) { return a.nearest < b.nearest; });
  }
  std::vector<MeshInstance> instances;
  instances.reserve(items.size());
  for (Run& run : runs) {
    const size_t from = run.offset;
    run.offset = instances.size();
    for (size_t i = from; i < from + run.count; ++i) instances.push_back(items[i].draw->data);
  }
  std::vector<GLuint> ready;  // programs whose uniforms this pass has set
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glDepthMask(transparent ? GL_FALSE : GL_TRUE);
  if (transparent) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  glBindBuffer(GL_ARRAY_BUFFER, gpu.instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
               instances.data(), GL_STREAM_DRAW);
  for (const Run& run : runs) {
    const GpuMesh& mesh = gpu.Upload(*run.mesh);
    const GLuint program = gpu.MeshProgram(run.first->shading, run.cracked);
    if (std::find(ready.begin(), ready.end(), program) == ready.end()) {
      SetMeshUniforms(program, view, cracksOn);
      ready.push_back(program);
    }
    glUseProgram(program);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.instanceBuffer);
    for (GLuint column = 0; column < 7; ++column)
      glVertexAttribPointer(
          3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
          reinterpret_cast<void*>(run.offset * sizeof(MeshInstance) + column * sizeof(glm::vec4)));
    glFrontFace(run.first->mirrored == view.flipsWinding ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(run.count));
    gpu.Counted(static_cast<int>(mesh.count / 3 * run.count));
    gpu.stats->meshInstances += static_cast<int>(run.count);
  }
  glFrontFace(GL_CCW);
  glDisable(GL_CULL_FACE);
}

void Renderer::Pass::DrawShadows(const View& view) {
  if (g.shadows.empty()) return;
  glUseProgram(gpu.shadowProgram);
  Gpu::Uniform(gpu.shadowProgram, "uViewProjection", view.viewProjection);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -4);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.shadowBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.shadows.size() * sizeof(BlobShadow)),
               g.shadows.data(), GL_STREAM_DRAW);
  glBindVertexArray(gpu.shadowVao);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(g.shadows.size()));
  gpu.Counted(static_cast<int>(g.shadows.size() * 2));
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::Pass::DrawQuads(const View& view) {
  std::vector<QuadVertex> vertices;
  std::vector<QuadBatch> batches;
  auto begin = [&](GLuint texture, bool additive, int mode) {
    if (batches.empty() || batches.back().texture != texture || batches.back().additive != additive ||
        batches.back().mode != mode)
      batches.push_back({texture, additive, mode, vertices.size(), 0});
  };
  auto end = [&] { batches.back().count = vertices.size() - batches.back().first; };
  for (const LineRenderer* line : g.lines) {
    if (!(LayerBit(line->object()) & view.camera->cullingMask)) continue;
    begin(gpu.whiteTexture, false, 0);
    QuadGeometry::AddLine(vertices, *line, view.basis);
    end();
  }
  for (const SpriteRenderer* sprite : g.sprites) {
    if (!(LayerBit(sprite->object()) & view.camera->cullingMask)) continue;
    begin(gpu.Texture(*sprite), false, 1);
    QuadGeometry::AddSprite(vertices, *sprite, view.basis);
    end();
  }
  // Blended systems, then additive ones, whose sum does not depend on order: two calls for all of them.
  for (const bool additive : {false, true})
    for (const ParticleSystem* system : g.particles) {
      if (system->settings.additive != additive || !(LayerBit(system->object()) & view.camera->cullingMask) ||
          system->Particles().empty())
        continue;
      begin(gpu.whiteTexture, additive, 2);
      QuadGeometry::AddParticles(vertices, *system, view.basis);
      end();
    }
  std::erase_if(batches, [](const QuadBatch& b) { return b.count == 0; });
  if (batches.empty()) return;
  const GLuint program = gpu.quadProgram;
  glUseProgram(program);
  Gpu::Uniform(program, "uViewProjection", view.viewProjection);
  Gpu::Uniform(program, "uTexture", 0);
  SetFog(program, view);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.quadBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)),
               vertices.data(), GL_STREAM_DRAW);
  glBindVertexArray(gpu.quadVao);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  for (const QuadBatch& b : batches) {
    // Lines are solid and write depth; sprites and particles blend over what is drawn.
    glDepthMask(b.mode == 0 ? GL_TRUE : GL_FALSE);
    if (b.additive) {
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBindTexture(GL_TEXTURE_2D, b.texture);
    Gpu::Uniform(program, "uMode", b.mode);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    gpu.Counted(static_cast<int>(b.count / 3));
  }
}

void Renderer::Pass::DrawCamera(const Camera& camera) {
  const glm::ivec4 rect = camera.PixelRect(target);
  const glm::ivec2 size = camera.RenderSize({rect.z, rect.w});
  // The aspect of the viewport, not of the rounded smaller size, so the stretched image lies true.
  const float aspect = float(rect.z) / float(rect.w);
  if (size == glm::ivec2(rect.z, rect.w)) {
    DrawView(camera, rect, aspect);
    return;
  }
  gpu.BindScaled(size);
  DrawView(camera, {0, 0, size}, aspect);
  gpu.StretchScaled(framebuffer, rect);
  ++gpu.stats->scaledCameras;
}

void Renderer::Pass::DrawView(const Camera& camera, glm::ivec4 rect, float aspect) {
  glViewport(rect.x, rect.y, rect.z, rect.w);
  const scene::Transform& t = camera.transform();
  const glm::mat4 viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
  const ViewBasis basis{t.Position(), glm::normalize(t.Right()), glm::normalize(t.Up()),
                        glm::normalize(t.Forward()), camera.orthographic};
  const View view{&camera, viewProjection, basis, glm::determinant(glm::mat3(camera.ViewMatrix())) < 0,
                  std::abs(camera.ProjectionMatrix(aspect)[1][1]) * 0.5f * static_cast<float>(rect.w)};
  Clear(camera, rect);
  DrawMeshes(view, false);
  DrawSky(camera, view);
  DrawShadows(view);
  DrawMeshes(view, true);
  DrawQuads(view);
}

void Renderer::Draw(glm::ivec2 targetPx) {
  auto& engine = scene::Engine::Get();
  Draw({&engine.Persistent(), engine.HasActive() ? &engine.Active() : nullptr}, targetPx);
}

void Renderer::Draw(const std::vector<scene::Scene*>& scenes, glm::ivec2 targetPx) {
  stats_ = FrameStats{};
  target_ = glm::max(targetPx, glm::ivec2(1));
  std::vector<scene::Scene*> present;
  for (scene::Scene* s : scenes)
    if (s) present.push_back(s);
  const DrawList g = DrawList::Gather(present);
  GLint framebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  Pass pass{*gpu_, g, target_, static_cast<GLuint>(framebuffer)};
  glViewport(0, 0, target_.x, target_.y);
  if (g.cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const Camera* camera : g.cameras) pass.DrawCamera(*camera);
  stats_.cameras = static_cast<int>(g.cameras.size());
  glViewport(0, 0, target_.x, target_.y);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(0);
  if (overlay_) overlay_(target_);
  gpu_->ReleaseUnused();
}

void Renderer::Finish() const { glFinish(); }

Image Renderer::ReadPixels() const {
  Image image;
  image.size = target_;
  image.rgba.resize(static_cast<size_t>(target_.x) * target_.y * 4);
  if (image.rgba.empty()) return image;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, target_.x, target_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  const size_t row = static_cast<size_t>(target_.x) * 4;
  std::vector<uint8_t> swap(row);
  for (int y = 0; y < target_.y / 2; ++y) {
    uint8_t* a = image.rgba.data() + y * row;
    uint8_t* b = image.rgba.data() + (target_.y - 1 - y) * row;
    std::copy(a, a + row, swap.data());
    std::copy(b, b + row, a);
    std::copy(swap.data(), swap.data() + row, b);
  }
  return image;
}

bool Renderer::SavePng(const std::filesystem::path& path) const {
  Image image = ReadPixels();
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // a screenshot is opaque
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.size.x, image.size.y, 32,
                                                            image.size.x * 4, SDL_PIXELFORMAT_ABGR8888);
  const bool ok = surface && IMG_SavePNG(surface, path.string().c_str()) == 0;
  if (!ok) base::Log::Error("Screenshot '{}' not written: {}", path.string(), SDL_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine::render
