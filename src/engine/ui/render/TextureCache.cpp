/*
 * Loads interface images into GL textures on first request and keeps them by path, raster size and
 * paints. On a miss, an SVG's text is recoloured before it is rasterised, while other images are
 * decoded straight from their file; both are then converted to RGBA and uploaded. Entries stay
 * until Release, which needs a current GL context, as a miss does.
 */
#include "engine/ui/render/TextureCache.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace engine::ui::render {

namespace {
constexpr int kSvgStep = 32;  // pixels

bool IsSvg(const std::string& path) {
  return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

constexpr std::array<const char*, 2> kPlaceholders{"#FF00FF", "#00FFFF"};

void Paint(std::string& svg, const std::array<std::string, 2>& paints) {
  for (size_t i = 0; i < paints.size(); ++i) {
    if (paints[i].empty()) continue;
    const std::string from = kPlaceholders[i];
    // Searching on from behind the inserted paint keeps a paint that contains its own placeholder
    // from looping forever.
    for (size_t at = svg.find(from); at != std::string::npos; at = svg.find(from, at + paints[i].size()))
      svg.replace(at, from.size(), paints[i]);
  }
}

SDL_Surface* Load(const std::string& path, int side, const std::array<std::string, 2>& paints) {
  const std::string file = assets::Assets::PathOf(path).string();
  if (!IsSvg(path)) return IMG_Load(file.c_str());
  std::string svg;
  try {
    svg = assets::Assets::ReadText(path);
  } catch (const std::exception& e) {
    // Passes the exception's text to SDL, where Get reads it back through IMG_GetError.
    SDL_SetError("%s", e.what());
    return nullptr;
  }
  Paint(svg, paints);
  // The stream reads svg in place without copying, so it is closed before the string goes away.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, side, side);  // keeps the drawing's aspect inside side x side
  SDL_RWclose(rw);
  return s;
}

uint32_t Upload(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  if (!rgba) return 0;
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(rgba);
  return id;
}
}  // namespace

const TextureCache::Texture& TextureCache::Get(const std::string& path, glm::ivec2 drawnPx,
                                               const std::array<std::string, 2>& paints) {
  // Rounds the longer side up to the step: 100 × 60 gives 128, and a zero size gives 32. Other
  // images get 0, so their drawn size never splits the cache.
  const int side =
      IsSvg(path) ? (std::max({drawnPx.x, drawnPx.y, 1}) + kSvgStep - 1) / kSvgStep * kSvgStep : 0;
  const auto key = std::make_tuple(path, side, paints);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  // Inserted before loading, so a failure stays cached with id 0 and is not retried until Release.
  Texture& t = textures_[key];
  SDL_Surface* surface = Load(path, side, paints);
  if (!surface) {
    base::Log::Error("Interface texture {} not loaded: {}", path, IMG_GetError());
    return t;
  }
  t.size = {surface->w, surface->h};
  t.id = Upload(surface);
  SDL_FreeSurface(surface);
  return t;
}

void TextureCache::Release() {
  for (auto& [key, t] : textures_)
    if (t.id) glDeleteTextures(1, &t.id);
  textures_.clear();
}

}  // namespace engine::ui::render
