#pragma once
#include <glm/glm.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine::render {

struct WindowError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct WindowSettings {
  std::string title = "Inkcart";
  glm::ivec2 size{540, 960};  // screen units; the drawable may be larger on a high-DPI screen
  bool hidden = false;
  int msaaSamples = 4;  // dropped to none when the driver refuses
  bool vsync = true;
};

// The desktop window and its GL ES 3 context, current on the calling thread from construction.
// One per process. PumpEvents turns SDL's events into engine::input::Input (the left mouse button and
// the first finger as one pointer, in drawable pixels from the top left; keys by their lower-case names,
// "space", "up", "a") and into engine::scene::Engine (pause while minimised, focus, quit).
class Window {
 public:
  explicit Window(const WindowSettings& settings = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void PumpEvents();
  // Sleeps until an event arrives or the time is up: the loop's wait while minimised.
  void WaitEvents(double seconds);
  void Swap();

  glm::ivec2 DrawableSize() const;
  // The window's icon from a packaged picture (PNG or SVG); false, and the icon kept, when it cannot load.
  bool SetIcon(const std::string& assetPath);
  bool Minimised() const { return minimised_; }
  // The X11 window's id, for a helper that places its own window inside this one; 0 elsewhere.
  unsigned long X11Id() const;
  int MsaaSamples() const { return msaa_; }  // as the context got it
  // A modal message box over the window, for an error that ends the game before anything is drawn (a
  // start from the launcher has no terminal). False when no box could be shown.
  bool ShowError(const std::string& text) const;

 private:
  void HandleWindowEvent(int event);
  glm::vec2 ToPixels(glm::vec2 windowUnits) const;

  struct Handles;
  Handles* handles_;
  bool minimised_ = false;
  bool pointerDown_ = false;
  long long finger_ = -1;                                 // the finger that is the pointer, -1 when none
  std::vector<std::pair<long long, glm::vec2>> fingers_;  // every finger down, in pixels
  void UpdateFingers(long long id, glm::vec2 at, bool down);
  int msaa_ = 0;
};

}  // namespace engine::render
