#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <utility>

namespace engine::ui::render {

// Interface textures by asset path: PNGs once, SVGs rasterised at the size they are drawn (rounded up
// to a step, so that nearby sizes share one). A file that cannot be read is logged once and draws
// nothing.
class TextureCache {
 public:
  struct Texture {
    uint32_t id = 0;
    glm::ivec2 size{0};
  };

  const Texture& Get(const std::string& path, glm::ivec2 drawnPx);
  void Release();

 private:
  std::map<std::pair<std::string, int>, Texture> textures_;
};

}  // namespace engine::ui::render
