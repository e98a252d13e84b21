#pragma once
#include <memory>

#include "app/Session.h"
#include "engine/base/Watch.h"
#include "engine/scene/Event.h"
#include "playtest/Script.h"

namespace engine::render {
class Window;
class Renderer;
}  // namespace engine::render

namespace playtest {

// Drives a real game session with no window: virtual time at 60 frames a second, the pointer fed as a
// finger would, taps through the interface's hit test. A hidden offscreen window is made only to draw a
// screenshot.
class HeadlessDriver : public Driver {
 public:
  explicit HeadlessDriver(app::Session& session);
  ~HeadlessDriver() override;

  void Frame() override;
  void Pointer(int kind, glm::vec2 fraction) override;
  void Wheel(glm::vec2 fraction, float notches) override;
  bool Locate(const std::string& name, glm::vec2& fraction, std::string& error) override;
  std::vector<std::string> Controls() override;
  bool Screenshot(const std::string& path, std::string& error) override;
  void SkipWallClock(double seconds) override;
  std::string PendingFailure() override;

 private:
  glm::vec2 Screen() const;
  app::Session& session_;
  std::unique_ptr<engine::render::Window> window_;
  std::unique_ptr<engine::render::Renderer> renderer_;
  std::string failure_;
  engine::scene::Subscription missingSound_;
  int scaledCameras_ = 0;  // of the last screenshot
  engine::base::Watch::Handle scaledWatch_;
};

}  // namespace playtest
