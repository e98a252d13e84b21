/*
 * Opens a hidden SDL window with a GLES 3.0 context and reads what was drawn there back as bytes
 * or as a PNG. Drawing goes between Clear and Pixels, on the context that Open leaves current. The
 * destructor undoes Open's steps in reverse, including those of an Open that failed halfway.
 */
#include "engine/ui/Snapshot.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/ui/DrawInterface.h"

namespace engine::ui {

std::unique_ptr<Snapshot> Snapshot::Open(glm::ivec2 sizePx) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    base::Log::Warning("No offscreen drawing: {}", SDL_GetError());
    return nullptr;
  }
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  std::unique_ptr<Snapshot> s(new Snapshot());
  s->size_ = sizePx;
  s->window_ = SDL_CreateWindow("snapshot", 0, 0, sizePx.x, sizePx.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (s->window_) s->context_ = SDL_GL_CreateContext(static_cast<SDL_Window*>(s->window_));
  if (!s->context_) {
    base::Log::Warning("No offscreen drawing: {}", SDL_GetError());
    // Dropping s here runs the destructor, which destroys the window if there is one and quits the
    // video subsystem.
    return nullptr;
  }
  SDL_GL_MakeCurrent(static_cast<SDL_Window*>(s->window_), s->context_);
  return s;
}

Snapshot::~Snapshot() {
  if (context_) {
    // Must come before the context is deleted, as GL objects can only be released through a live
    // context.
    ReleaseInterfaceGraphics();
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Snapshot::Clear(Color c) {
  glViewport(0, 0, size_.x, size_.y);
  // glClear respects the scissor box, so one left on by clipped drawing would keep old pixels
  // outside it.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(c.r, c.g, c.b, c.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<uint8_t> Snapshot::Pixels() const {
  const size_t row = static_cast<size_t>(size_.x) * 4;
  std::vector<uint8_t> flipped(row * size_.y), out(row * size_.y);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  // GL returns the bottom row first; at height 4, output row 0 is copied from row 3.
  for (int y = 0; y < size_.y; ++y) std::memcpy(&out[y * row], &flipped[(size_.y - 1 - y) * row], row);
  return out;
}

glm::vec4 Snapshot::PixelAt(glm::ivec2 p, const std::vector<uint8_t>& pixels) const {
  const uint8_t* q = &pixels[(static_cast<size_t>(p.y) * size_.x + p.x) * 4];
  return glm::vec4(q[0], q[1], q[2], q[3]) / 255.0f;
}

bool Snapshot::SavePng(const std::string& path) const {
  std::vector<uint8_t> pixels = Pixels();
  // The surface borrows this buffer instead of copying it, so pixels has to outlive s.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size_.x, size_.y, 32, size_.x * 4,
                                                      SDL_PIXELFORMAT_ABGR8888);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) base::Log::Error("Snapshot {} not saved: {}", path, IMG_GetError());
  return ok;
}

}  // namespace engine::ui
