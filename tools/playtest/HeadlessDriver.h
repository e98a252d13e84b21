#pragma once
#include <memory>
#include <mutex>
#include <set>

#include "app/Session.h"
#include "engine/base/Log.h"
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

  // From now on records what the run shows and plays: "object NAME" for each object seen active and
  // "watch NAME VALUE" for each read-out's value (both looked at every tenth frame), and "sound NAME" for
  // each sound started (a numbered one under its family's name too); written sorted to `file` when the driver
  // ends, so that two runs that differ in one setting can be compared.
  void Trace(std::string file);

 private:
  glm::vec2 Screen() const;
  // The first picture on screen whose file is not among the assets; empty when all are.
  std::string MissingPicture();
  app::Session& session_;
  std::unique_ptr<engine::render::Window> window_;
  std::unique_ptr<engine::render::Renderer> renderer_;
  std::string failure_;
  engine::scene::Subscription missingSound_;
  // A missing asset is logged where it is caught ("Missing asset: ..."); the sink keeps the first such
  // line, under a lock because the ad network logs from its own thread, and passes every line on.
  engine::base::Log::Sink previousSink_;
  std::mutex logMutex_;
  std::string missingAsset_;
  std::set<std::string> picturesFound_;  // asset paths already seen to exist
  void TraceFrame();
  std::string traceFile_;
  std::set<std::string> trace_;
  int traceFrame_ = 0;
  engine::scene::Subscription soundPlayed_;
  int scaledCameras_ = 0;  // of the last screenshot
  engine::base::Watch::Handle scaledWatch_;
};

}  // namespace playtest
