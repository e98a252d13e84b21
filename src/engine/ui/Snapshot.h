#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Color.h"

namespace engine::ui {

// A hidden window with a current GLES3 context, for drawing the interface without a screen (tests, and
// screenshots of a headless run; SDL_VIDEODRIVER=offscreen works without a display). One at a time.
class Snapshot {
 public:
  // Null, with the reason logged, when no context can be made.
  static std::unique_ptr<Snapshot> Open(glm::ivec2 sizePx);
  ~Snapshot();

  glm::ivec2 size() const { return size_; }
  void Clear(Color color);
  // The framebuffer as RGBA rows from the top.
  std::vector<uint8_t> Pixels() const;
  glm::vec4 PixelAt(glm::ivec2 p, const std::vector<uint8_t>& pixels) const;
  bool SavePng(const std::string& path) const;

 private:
  Snapshot() = default;
  glm::ivec2 size_{0};
  void* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine::ui
