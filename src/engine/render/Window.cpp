/*
 * Opens an SDL window with a GL ES 3 context and translates SDL's event queue into calls on the
 * input and engine singletons. The constructor either ends with a working context or undoes its
 * steps and throws, so the other methods use the handles unchecked. PumpEvents drains the queue
 * and merges mouse and touch into one pointer: pointerDown_ marks a mouse press, finger_ a touch
 * press, and while one is set a press of the other kind is ignored. UpdateFingers lists the
 * fingers separately, whether or not they are the pointer.
 */
#include "engine/render/Window.h"

#include <algorithm>

#include "engine/assets/Assets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <cctype>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

namespace engine::render {

struct Window::Handles {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

namespace {

// SDL reads these attributes when it creates the window and the context, so they must be set
// first. Returns null when SDL refuses, which the constructor answers with a second try or an
// error.
SDL_Window* OpenWith(const WindowSettings& settings, int samples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          settings.size.x, settings.size.y, flags);
}

// SDL's "Space" becomes "space". The cast to unsigned char is needed because tolower is undefined
// for negative char values.
std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

unsigned long X11IdOf(SDL_Window* window);  // WindowSystem.cpp, apart from the X11 headers' macros

bool Window::ShowError(const std::string& text) const {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Inkcart", text.c_str(), handles_->window) == 0;
}

unsigned long Window::X11Id() const { return X11IdOf(handles_->window); }

Window::Window(const WindowSettings& settings) : handles_(new Handles) {
  // Software GL frees and refills large buffers every frame; trimming the heap each time stalls it.
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
  // The hints are set before the video system starts, so they hold from the first event on. The
  // two below stop SDL from making mouse events out of touches and the reverse, which would
  // deliver one press twice.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    // A constructor that throws never reaches the destructor, so each failure path frees handles_
    // itself.
    delete handles_;
    throw WindowError(std::string("Cannot start the video system: ") + SDL_GetError());
  }
  msaa_ = settings.msaaSamples;
  handles_->window = OpenWith(settings, msaa_);
  if (handles_->window) handles_->context = SDL_GL_CreateContext(handles_->window);
  // Multisampling belongs to the window's pixel format, so the retry needs a new window as well as
  // a new context. When 4 samples are refused the second try asks for 0; a request for 0 gets no
  // second try.
  if (!handles_->context && msaa_ > 0) {
    if (handles_->window) SDL_DestroyWindow(handles_->window);
    msaa_ = 0;
    handles_->window = OpenWith(settings, 0);
    if (handles_->window) handles_->context = SDL_GL_CreateContext(handles_->window);
  }
  if (!handles_->context) {
    // Copied before the clean-up, whose SDL calls could replace the error text.
    const std::string reason = SDL_GetError();
    if (handles_->window) SDL_DestroyWindow(handles_->window);
    delete handles_;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw WindowError("Cannot open an OpenGL ES 3 window: " + reason);
  }
  SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
  // Replaces the requested count with the one the context really has, or 0 when SDL cannot tell.
  if (SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &msaa_) != 0) msaa_ = 0;
  input::Input::Get().SetScreenSize(glm::vec2(DrawableSize()));
}

Window::~Window() {
  // The context goes before the window it was made for, and the video system last.
  SDL_GL_DeleteContext(handles_->context);
  SDL_DestroyWindow(handles_->window);
  delete handles_;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 Window::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(handles_->window, &w, &h);
  return {w, h};
}

// Mouse events come in window units, which can differ from pixels on a high-DPI screen. A 540x960
// window with a 1080x1920 drawable turns (100, 50) into (200, 100). A window without width or
// height would mean dividing by zero, so the position is returned unchanged.
glm::vec2 Window::ToPixels(glm::vec2 windowUnits) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(handles_->window, &w, &h);
  const glm::vec2 drawable(DrawableSize());
  return w > 0 && h > 0 ? windowUnits * drawable / glm::vec2(w, h) : windowUnits;
}

void Window::HandleWindowEvent(int event) {
  auto& engine = scene::Engine::Get();
  switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      // Minimising and hiding may both be reported; the flag lets only the first of them pause the
      // engine.
      if (!minimised_) engine.Pause(true);
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      if (minimised_) engine.Pause(false);
      minimised_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.Focus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      engine.Focus(false);
      if (pointerDown_)
        input::Input::Get().Feed({input::PointerEvent::Kind::cancel, input::Input::Get().Position()});
      pointerDown_ = false;
      finger_ = -1;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: input::Input::Get().SetScreenSize(glm::vec2(DrawableSize())); break;
    default: break;
  }
}

// Keeps the input's touches in step with the fingers down; a finger's delta is its move this frame.
void Window::UpdateFingers(long long id, glm::vec2 at, bool down) {
  auto& in = input::Input::Get();
  std::vector<input::Touch> touches = in.Touches();
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.first == id; });
  // fingers_ and the input's touches are kept in the same order, so one index serves both lists.
  const auto index = static_cast<size_t>(it - fingers_.begin());
  if (!down) {
    if (it == fingers_.end()) return;
    fingers_.erase(it);
    if (index < touches.size()) touches.erase(touches.begin() + static_cast<std::ptrdiff_t>(index));
  } else if (it == fingers_.end()) {
    fingers_.emplace_back(id, at);
    touches.push_back({at, {0, 0}});
  } else {
    if (index < touches.size()) {
      // Adds rather than assigns, because several moves can arrive in one frame: x going from 10
      // to 14 and then 20 gives 4 + 6 = 10.
      touches[index].delta += at - it->second;
      touches[index].position = at;
    }
    it->second = at;
  }
  in.SetTouches(std::move(touches));
}

void Window::PumpEvents() {
  using Kind = input::PointerEvent::Kind;
  auto& in = input::Input::Get();
  const glm::vec2 drawable(DrawableSize());
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: scene::Engine::Get().Quit(); break;
      case SDL_WINDOWEVENT: HandleWindowEvent(e.window.event); break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID || finger_ >= 0) break;
        pointerDown_ = true;
        in.Feed({Kind::down, ToPixels({e.button.x, e.button.y})});
        break;
      case SDL_MOUSEBUTTONUP:
        // A release counts only when its press was fed. Losing the focus clears pointerDown_, so a
        // release that arrives later is ignored.
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID || !pointerDown_ ||
            finger_ >= 0)
          break;
        pointerDown_ = false;
        in.Feed({Kind::up, ToPixels({e.button.x, e.button.y})});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || finger_ >= 0) break;
        in.Feed({Kind::move, ToPixels({e.motion.x, e.motion.y})});
        break;
      case SDL_MOUSEWHEEL: in.FeedWheel(static_cast<float>(e.wheel.y)); break;
      case SDL_FINGERDOWN:
        // SDL gives finger positions as fractions of the window, so 0.5 across a drawable 1080
        // pixels wide is 540.
        UpdateFingers(static_cast<long long>(e.tfinger.fingerId),
                      glm::vec2(e.tfinger.x, e.tfinger.y) * drawable, true);
        // A second finger, or one that lands during a mouse press, stays a plain touch and does
        // not become the pointer.
        if (finger_ >= 0 || pointerDown_) break;
        finger_ = static_cast<long long>(e.tfinger.fingerId);
        in.Feed({Kind::down, glm::vec2(e.tfinger.x, e.tfinger.y) * drawable});
        break;
      case SDL_FINGERMOTION:
        UpdateFingers(static_cast<long long>(e.tfinger.fingerId),
                      glm::vec2(e.tfinger.x, e.tfinger.y) * drawable, true);
        if (static_cast<long long>(e.tfinger.fingerId) != finger_) break;
        in.Feed({Kind::move, glm::vec2(e.tfinger.x, e.tfinger.y) * drawable});
        break;
      case SDL_FINGERUP:
        UpdateFingers(static_cast<long long>(e.tfinger.fingerId), {}, false);
        if (static_cast<long long>(e.tfinger.fingerId) != finger_) break;
        // Another finger still down is not promoted; the next one to land becomes the pointer.
        finger_ = -1;
        in.Feed({Kind::up, glm::vec2(e.tfinger.x, e.tfinger.y) * drawable});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // The system's key repeat is dropped, so a held key gives one press and one release.
        if (!e.key.repeat) in.FeedKey(KeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        break;
      default: break;
    }
  }
}

// Passing null leaves the event in SDL's queue for PumpEvents. The time is cut to whole
// milliseconds: 0.25 waits up to 250, and less than 0.001 does not wait.
void Window::WaitEvents(double seconds) { SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000)); }

void Window::Swap() { SDL_GL_SwapWindow(handles_->window); }

bool Window::SetIcon(const std::string& assetPath) {
  const std::string path = assets::Assets::PathOf(assetPath).string();
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return false;
  const bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
  SDL_Surface* icon = svg ? IMG_LoadSizedSVG_RW(rw, 128, 128) : IMG_Load_RW(rw, 0);
  // Neither loader was asked to close the stream, so it is closed here once, whether or not the
  // picture loaded.
  SDL_RWclose(rw);
  if (!icon) return false;
  // SDL keeps its own copy of the picture, so the surface can be freed straight after.
  SDL_SetWindowIcon(handles_->window, icon);
  SDL_FreeSurface(icon);
  return true;
}

}  // namespace engine::render
