#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine::scene {
class Scene;
}

namespace engine::render {

struct RenderError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Pixels read back from the target, top row first, four bytes a pixel (r, g, b, a).
struct Image {
  glm::ivec2 size{0};
  std::vector<uint8_t> rgba;
  glm::u8vec4 At(int x, int y) const;  // from the top left; zero outside
};

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  int cameras = 0;
  int meshInstances = 0;
  int scaledCameras = 0;  // drawn at a lower resolution and stretched over their viewport
};

// Draws the persistent and the active scene through their cameras into the current GL ES 3 context,
// then the overlay. Only reads the scenes. Meshes and textures are uploaded on first use and kept for
// the run; a mesh's upload is freed once nothing else holds the mesh.
class Renderer {
 public:
  // Needs the window's context current. Throws RenderError when a program does not build.
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The running engine's persistent and active scenes.
  void Draw(glm::ivec2 targetPx);
  // Given scenes, in order (null ones skipped); cameras of all of them draw all of them.
  void Draw(const std::vector<scene::Scene*>& scenes, glm::ivec2 targetPx);

  // Runs after the 3D passes with the full target as viewport, depth test off and blending on.
  void SetOverlay(std::function<void(glm::ivec2 sizePx)> overlay) { overlay_ = std::move(overlay); }

  // Waits until the GL has carried out every call so far (timing, screenshots).
  void Finish() const;

  // What the last Draw left in the target (before the swap).
  Image ReadPixels() const;
  // False, with a logged reason, when the file cannot be written.
  bool SavePng(const std::filesystem::path& path) const;

  const FrameStats& Stats() const { return stats_; }

 private:
  struct Gpu;
  struct Pass;
  std::unique_ptr<Gpu> gpu_;
  std::function<void(glm::ivec2)> overlay_;
  FrameStats stats_;
  glm::ivec2 target_{0};
};

}  // namespace engine::render
