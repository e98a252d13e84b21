#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

namespace engine::scene {

// Runs the active scene and the persistent one (objects that survive a load). One per process; the host
// calls Frame once a frame with the real seconds that passed.
//
// A frame: time advances (clamped to a third of a second) → Start of new components → fixed steps of game
// time (FixedUpdate, then services) → Update → routines → services' AfterUpdate (tweens) → LateUpdate →
// end of frame (destruction, then a requested scene load). Drawing happens after and only reads.
class Engine {
 public:
  using Builder = std::function<void(Scene&)>;

  static Engine& Get();

  void RegisterScene(const std::string& sceneName, Builder builder);
  bool HasScene(const std::string& sceneName) const { return builders_.count(sceneName) > 0; }
  // Loads at the end of this frame; at once when nothing is loaded yet.
  void LoadScene(const std::string& sceneName);
  void ReloadScene();
  Scene& Active() { return *active_; }
  bool HasActive() const { return static_cast<bool>(active_); }
  Scene& Persistent() { return *persistent_; }

  void Frame(float realSeconds);
  void Pause(bool paused);
  void Focus(bool focused);
  void Quit();
  bool QuitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // Tears down both scenes (tests start from a fresh engine with this).
  void Reset();

  int targetFrameRate = 60;
  Event<Scene&> sceneLoaded;

 private:
  Engine();
  void LoadNow(const std::string& sceneName);

  std::map<std::string, Builder> builders_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::optional<std::string> pendingLoad_;
  float fixedAccumulator_ = 0;
  bool quitRequested_ = false;
};

}  // namespace engine::scene
