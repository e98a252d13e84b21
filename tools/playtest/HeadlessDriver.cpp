/*
 * Runs a game session without a visible window: it steps the clock and the session together, feeds
 * pointer and wheel input, and gathers signs of trouble as the game plays. Positions come in as
 * fractions of the screen and are scaled to pixels by the session's size. Problems noticed by the
 * sound and log callbacks are stored until PendingFailure is called, which also looks at texts,
 * pictures and balances and returns one message at a time. A window and renderer exist only once a
 * screenshot has been asked for. With tracing on, sounds, active objects and watch readings are
 * collected and written out on destruction.
 */
#include "playtest/HeadlessDriver.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "core/services/AudioManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Watch.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawInterface.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"

namespace playtest {

using engine::input::Input;
using engine::input::PointerEvent;

HeadlessDriver::HeadlessDriver(app::Session& session) : session_(session) {
  // Only the first missing sound is kept until PendingFailure collects it; others heard in between
  // are dropped.
  missingSound_ = core::services::AudioManager::missing.Subscribe([this](const std::string& name) {
    if (failure_.empty()) failure_ = "the game played a sound that does not exist: " + name;
  });
  scaledWatch_ = engine::base::Watch::Number("screenshot.scaledCameras", [this] { return scaledCameras_; });
  using engine::base::LogLevel;
  // The new sink is live before previousSink_ is filled in below, so a line logged in that gap
  // finds it empty and goes to stderr.
  auto previous = engine::base::Log::SetSink([this](LogLevel level, std::string_view line) {
    engine::base::Log::Sink passOn;
    {
      std::lock_guard lock(logMutex_);
      // The asset name goes into its own field under logMutex_, not into failure_, which is used
      // without a lock; PendingFailure moves it across.
      if (level >= LogLevel::warning && line.find("Missing asset") != std::string_view::npos &&
          missingAsset_.empty())
        missingAsset_ = line;
      // Copied under the lock and called after it is released, so a slow or logging sink never
      // runs while logMutex_ is held.
      passOn = previousSink_;
    }
    if (passOn) return passOn(level, line);
    const char* prefix = level == LogLevel::error ? "error" : level == LogLevel::warning ? "warning" : "info";
    std::fprintf(stderr, "[%s] %.*s\n", prefix, static_cast<int>(line.size()), line.data());
  });
  std::lock_guard lock(logMutex_);
  previousSink_ = std::move(previous);
}

// The sink captures this object, so the previous one is put back before anything else is torn
// down.
HeadlessDriver::~HeadlessDriver() {
  engine::base::Log::Sink previous;
  {
    std::lock_guard lock(logMutex_);
    previous = previousSink_;
  }
  engine::base::Log::SetSink(previous);  // outside the lock: the log holds its own while calling the sink
  if (!traceFile_.empty()) {
    std::ofstream out(traceFile_);
    for (const std::string& line : trace_) out << line << "\n";
  }
  // Interface graphics go first, while renderer and window still exist, then the renderer, and the
  // window that it draws with last.
  if (renderer_) engine::ui::ReleaseInterfaceGraphics();
  renderer_.reset();
  window_.reset();
}

glm::vec2 HeadlessDriver::Screen() const { return glm::vec2(session_.options().size); }

void HeadlessDriver::Frame() {
  const float dt = FrameSeconds();
  // The clock moves before the session runs, so code in this frame already reads the new time.
  engine::time::Clock::Advance(dt);
  session_.Frame(dt, session_.options().size);
  // The counter rises only while tracing, so after the immediate snapshot in Trace the next ones
  // come at frames 10, 20 and so on.
  if (!traceFile_.empty() && ++traceFrame_ % 10 == 0) TraceFrame();
}

void HeadlessDriver::Trace(std::string file) {
  traceFile_ = std::move(file);
  soundPlayed_ = core::services::AudioManager::played.Subscribe([this](const std::string& name) {
    trace_.insert("sound " + name);
    // A numbered variant ("pierce2") also counts under its family, which the chance between them keeps.
    const size_t digits = name.find_last_not_of("0123456789") + 1;
    if (digits > 0 && digits < name.size()) trace_.insert("sound " + name.substr(0, digits));
  });
  TraceFrame();
}

void HeadlessDriver::TraceFrame() {
  const auto walk = [this](const engine::scene::Object& o, const auto& self) -> void {
    // An inactive or destroyed object ends the walk here, so its children are left out even if
    // they are active themselves.
    if (!o.activeSelf() || o.IsDestroyed()) return;
    trace_.insert("object " + o.name);
    for (const auto& child : o.children()) self(*child, self);
  };
  for (engine::scene::Scene* scene : engine::ui::EngineScenes())
    for (const auto& root : scene->roots()) walk(*root, walk);
  for (const std::string& name : engine::base::Watch::Names())
    if (auto reading = engine::base::Watch::Read(name))
      trace_.insert("watch " + name + " " +
                    (reading->number ? fmt::format("{}", *reading->number) : reading->text));
}

void HeadlessDriver::Wheel(glm::vec2 fraction, float notches) {
  // The move comes first so that the notches apply at this spot and not wherever the pointer was
  // last.
  Input::Get().Feed({PointerEvent::Kind::move, fraction * Screen()});
  Input::Get().FeedWheel(notches);
}

void HeadlessDriver::Pointer(int kind, glm::vec2 fraction) {
  static constexpr PointerEvent::Kind kinds[] = {PointerEvent::Kind::down, PointerEvent::Kind::move,
                                                 PointerEvent::Kind::up};
  // Kinds outside 0 to 2 are clamped: -1 acts as down and 7 as up.
  Input::Get().Feed({kinds[std::clamp(kind, 0, 2)], fraction * Screen()});
}

bool HeadlessDriver::Locate(const std::string& name, glm::vec2& fraction, std::string& error) {
  glm::vec2 pixel;
  // On failure `fraction` is left untouched and the error lists what could be tapped instead. On
  // success the pixel is divided by the screen size, which Pointer multiplies back.
  if (!engine::ui::TapPoint(engine::ui::EngineScenes(), name, pixel)) {
    auto controls = Controls();
    error = "no tappable control named " + name + " (hidden, covered or absent); tappable now:";
    for (auto& c : controls) error += " " + c;
    return false;
  }
  fraction = pixel / Screen();
  return true;
}

std::vector<std::string> HeadlessDriver::Controls() {
  return engine::ui::TappableControls(engine::ui::EngineScenes());
}

bool HeadlessDriver::Screenshot(const std::string& path, std::string& error) {
  try {
    if (!window_) {
      window_ = std::make_unique<engine::render::Window>(
          engine::render::WindowSettings{.size = session_.options().size, .hidden = true});
      renderer_ = std::make_unique<engine::render::Renderer>();
      renderer_->SetOverlay(
          [](glm::ivec2 size) { engine::ui::DrawInterface(engine::ui::EngineScenes(), size); });
    }
    renderer_->Draw(session_.options().size);
    // Stored for the screenshot.scaledCameras watch, which keeps showing the latest drawn
    // picture's figure, even if saving the file then fails.
    scaledCameras_ = renderer_->Stats().scaledCameras;
    if (!renderer_->SavePng(path)) {
      error = "could not write " + path;
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

// Moves the clock without running a session frame, so the game meets the whole jump at its next
// Frame.
void HeadlessDriver::SkipWallClock(double seconds) { engine::time::Clock::Advance(seconds); }

std::string HeadlessDriver::MissingPicture() {
  for (engine::scene::Scene* scene : engine::ui::EngineScenes())
    for (const engine::ui::Image* image : scene->FindComponents<engine::ui::Image>()) {
      const std::string& path = image->texture;
      // Only paths that were found are remembered, which spares repeated lookups; a missing one is
      // checked and reported again as long as an image uses it.
      if (path.empty() || picturesFound_.count(path)) continue;
      if (!engine::assets::Assets::Exists(path)) return path;
      picturesFound_.insert(path);
    }
  return {};
}

namespace {

// What a player holds and spends: none of it may ever read below zero.
constexpr const char* kBalances[] = {"coins",     "gems",         "skipits",      "save.Coins",
                                     "save.Gems", "save.Hammers", "save.Skipits", "chestroom.keys"};

std::string NegativeBalance() {
  for (const char* name : kBalances) {
    const auto reading = engine::base::Watch::Read(name);
    // A balance with no reading, or with a text reading, is passed over; zero is allowed.
    if (reading && reading->number && *reading->number < 0)
      return std::string("the balance ") + name + " is negative: " + std::to_string(*reading->number);
  }
  return {};
}

}  // namespace

// Checks run in a fixed order and each is tried only while failure_ is empty, so an earlier
// problem hides later ones until the next call. An empty result means nothing was found.
std::string HeadlessDriver::PendingFailure() {
  if (failure_.empty()) {
    const auto& missing = engine::ui::Localization::Get().MissingKeys();
    if (!missing.empty()) failure_ = "the game showed a text key with no text: " + *missing.begin();
  }
  if (failure_.empty()) {
    std::lock_guard lock(logMutex_);
    if (!missingAsset_.empty())
      failure_ = "the game asked for an asset that does not exist: " + missingAsset_;
  }
  if (const std::string picture = failure_.empty() ? MissingPicture() : ""; !picture.empty())
    failure_ = "the game showed a picture that does not exist: " + picture;
  if (failure_.empty()) failure_ = NegativeBalance();
  // Returns the message and empties failure_ in one step, making room for the next. missingAsset_
  // is not cleared, so that asset can be reported again.
  return std::exchange(failure_, {});
}

}  // namespace playtest
