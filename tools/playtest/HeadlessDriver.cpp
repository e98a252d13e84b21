#include "playtest/HeadlessDriver.h"

#include <algorithm>

#include "core/services/AudioManager.h"
#include "engine/base/Watch.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawInterface.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Localization.h"

namespace playtest {

using engine::input::Input;
using engine::input::PointerEvent;

HeadlessDriver::HeadlessDriver(app::Session& session) : session_(session) {
  missingSound_ = core::services::AudioManager::missing.Subscribe([this](const std::string& name) {
    if (failure_.empty()) failure_ = "the game played a sound that does not exist: " + name;
  });
}

HeadlessDriver::~HeadlessDriver() {
  if (renderer_) engine::ui::ReleaseInterfaceGraphics();
  renderer_.reset();
  window_.reset();
}

glm::vec2 HeadlessDriver::Screen() const { return glm::vec2(session_.options().size); }

void HeadlessDriver::Frame() {
  const float dt = FrameSeconds();
  engine::time::Clock::Advance(dt);
  session_.Frame(dt, session_.options().size);
}

void HeadlessDriver::Wheel(glm::vec2 fraction, float notches) {
  Input::Get().Feed({PointerEvent::Kind::move, fraction * Screen()});
  Input::Get().FeedWheel(notches);
}

void HeadlessDriver::Pointer(int kind, glm::vec2 fraction) {
  static constexpr PointerEvent::Kind kinds[] = {PointerEvent::Kind::down, PointerEvent::Kind::move,
                                                 PointerEvent::Kind::up};
  Input::Get().Feed({kinds[std::clamp(kind, 0, 2)], fraction * Screen()});
}

bool HeadlessDriver::Locate(const std::string& name, glm::vec2& fraction, std::string& error) {
  glm::vec2 pixel;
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

void HeadlessDriver::SkipWallClock(double seconds) { engine::time::Clock::Advance(seconds); }

namespace {

// What a player holds and spends: none of it may ever read below zero.
constexpr const char* kBalances[] = {"coins",     "gems",         "skipits",      "save.Coins",
                                     "save.Gems", "save.Hammers", "save.Skipits", "chestroom.keys"};

std::string NegativeBalance() {
  for (const char* name : kBalances) {
    const auto reading = engine::base::Watch::Read(name);
    if (reading && reading->number && *reading->number < 0)
      return std::string("the balance ") + name + " is negative: " + std::to_string(*reading->number);
  }
  return {};
}

}  // namespace

std::string HeadlessDriver::PendingFailure() {
  if (failure_.empty()) {
    const auto& missing = engine::ui::Localization::Get().MissingKeys();
    if (!missing.empty()) failure_ = "the game showed a text key with no text: " + *missing.begin();
  }
  if (failure_.empty()) failure_ = NegativeBalance();
  return std::exchange(failure_, {});
}

}  // namespace playtest
