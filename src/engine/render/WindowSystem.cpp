// The window system's own handles, kept out of Window.cpp: the X11 headers define macros (None, Status,
// Bool) that clash with ordinary names.
#include <SDL.h>
#include <SDL_syswm.h>

namespace engine::render {

unsigned long X11IdOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
#if defined(SDL_VIDEO_DRIVER_X11)
  return static_cast<unsigned long>(info.info.x11.window);
#else
  return 0;
#endif
}

}  // namespace engine::render
