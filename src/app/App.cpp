/*
 * Takes the game from its command line to its exit code. A start may end early with help, a
 * content check or a link handed to a running game; otherwise it opens the window, then the
 * renderer, then the session, and loops until the engine is asked to quit. Teardown goes the other
 * way, and the interface graphics are released while the window still exists.
 */
#include "app/App.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "app/HostTimers.h"
#include "app/Options.h"
#include "app/Session.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawInterface.h"
#include "platform/android/IconSwitcher.h"
#include "platform/device/DataFolder.h"
#include "platform/links/DeepLinks.h"
#include "platform/links/LinkInbox.h"
#include "platform/webview/HelperWebView.h"
#include "scenes/ContentCheck.h"

namespace app {

namespace {

using engine::time::Clock;

// A variable that is set but empty counts as unset. Of the SDL drivers only "offscreen" passes
// without a display.
bool HasDisplay() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || (driver && std::string_view(driver) == "offscreen");
}

// A moment already past returns at once, so a late frame adds no sleep.
void SleepUntil(double monotonicSeconds) {
  const double wait = monotonicSeconds - Clock::Monotonic();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

// Real frame time → engine frame → draw → swap, paced to the engine's target frame rate. A minimised
// window only waits for events and the host's timers.
void Loop(Session& session, engine::render::Window& window, engine::render::Renderer& renderer) {
  auto& engine = engine::scene::Engine::Get();
  double last = Clock::Monotonic();
  double next = last;
  while (!engine.QuitRequested()) {
    HostTimers::Run(Clock::Monotonic());
    window.PumpEvents();
    if (window.Minimised()) {
      // The wait ends after a quarter of a second at most, so the quit request and the timers are
      // looked at again even when no event comes.
      window.WaitEvents(HostTimers::WaitSeconds(Clock::Monotonic(), 0.25));
      // Without this reset the first frame after a restore would get the whole time away as its
      // delta: 600 seconds after ten minutes.
      last = next = Clock::Monotonic();
      continue;
    }
    const double now = Clock::Monotonic();
    session.Frame(static_cast<float>(now - last), window.DrawableSize());
    last = now;
    renderer.Draw(window.DrawableSize());
    window.Swap();
    // A target rate of 0 or below is treated as 1, which avoids a division by zero.
    const double period = 1.0 / std::max(engine.targetFrameRate, 1);
    // Deadlines advance from the previous deadline, so small oversleeps do not add up. The lower
    // bound limits the lag to one period: at 60 frames a second, a frame due at 0 ms but done at
    // 100 ms gives 83.3 ms, not 16.7, so a stall is not followed by a rush of frames.
    next = std::max(next + period, Clock::Monotonic() - period);
    SleepUntil(next);
  }
}

}  // namespace

int Main(int argc, char** argv) {
  const ParsedOptions parsed = ParseOptions(argc, argv, std::cout, std::cerr);
  // Tests whether a code is present, not its value: help leaves 0 here and must stop the start
  // too.
  if (parsed.exitCode) return *parsed.exitCode;
  if (parsed.options.checkContent) return CheckContent(std::cout, std::cerr);
  return Run(parsed.options);
}

int CheckContent(std::ostream& out, std::ostream& err) {
  const std::string folder = engine::assets::Assets::Root().string();
  const std::vector<std::string> faults = scenes::ContentFaults();
  for (const std::string& fault : faults) err << "inkcart: " << fault << "\n";
  if (faults.empty()) {
    out << "inkcart: every packaged data file in " << folder << " reads\n";
    return 0;
  }
  err << "inkcart: " << faults.size() << (faults.size() == 1 ? " fault" : " faults") << " in " << folder
      << "\n";
  return 1;
}

std::optional<int> HandedToRunningGame(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.deepLink.empty()) return std::nullopt;
  const auto folder = options.dataDir.empty() ? platform::device::DataFolder::Default() : options.dataDir;
  if (folder.empty() || !platform::links::LinkInbox::Listening(folder)) return std::nullopt;
  // Checked here, before sending, so that the reason reaches the terminal of the one who gave the
  // link.
  if (const std::string why = platform::links::LinkRefusal(options.deepLink); !why.empty()) {
    err << "inkcart: the link was refused: " << why << "\n";
    return 1;
  }
  // When sending fails, this process starts as a normal game and keeps the link in its options.
  if (!platform::links::LinkInbox::Send(folder, options.deepLink)) return std::nullopt;
  out << "inkcart: the link went to the game already running on " << folder.string() << "\n";
  return 0;
}

int Run(const Options& given) {
  // Comes before the display check, since handing a link over needs no window.
  if (const auto handed = HandedToRunningGame(given, std::cout, std::cerr)) return *handed;
  if (!HasDisplay()) {
    std::cerr << "inkcart: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                 "SDL_VIDEODRIVER=offscreen runs without one\n";
    return 1;
  }
  try {
    engine::render::Window window({.size = given.size});
    platform::android::IconSwitcher::Get().apply = [&window](const std::string& picture) {
      window.SetIcon(picture);
    };
    platform::webview::HelperWebView::SetHostWindow(window.X11Id());
    engine::render::Renderer renderer;
    renderer.SetOverlay([](glm::ivec2 size) { engine::ui::DrawInterface(engine::ui::EngineScenes(), size); });
    std::string error;
    auto session = Session::Start(given, error);
    if (!session) {
      std::cerr << "inkcart: " << error << "\n";
      window.ShowError(error);
      engine::ui::ReleaseInterfaceGraphics();
      return 1;
    }
    Loop(*session, window, renderer);
    // Ends the session before the graphics go. Left to the end of the block, its destructor would
    // run after the release.
    session.reset();
    engine::ui::ReleaseInterfaceGraphics();
  } catch (const std::exception& e) {
    // Unwinding has already destroyed the window by now, so the message can only go to the
    // terminal.
    std::cerr << "inkcart: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace app
