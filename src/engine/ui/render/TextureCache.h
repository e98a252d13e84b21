#pragma once
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <tuple>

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

  // `paints` replace the SVG placeholder colours #FF00FF and #00FFFF, in that order ("" keeps one).
  const Texture& Get(const std::string& path, glm::ivec2 drawnPx,
                     const std::array<std::string, 2>& paints = {});
  void Release();

 private:
  std::map<std::tuple<std::string, int, std::array<std::string, 2>>, Texture> textures_;
};

}  // namespace engine::ui::render
