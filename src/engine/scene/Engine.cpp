/*
 * Drives a lasting scene and a replaceable active one through the phases of a frame. Each phase
 * runs in both scenes, the persistent one first, before the next phase begins. A load requested
 * while a scene is active waits in pendingLoad_ until the frame's end, so the scene pointers that
 * Frame collects at its start stay valid throughout.
 */
#include "engine/scene/Engine.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/time/Time.h"

namespace engine::scene {

Engine::Engine() : persistent_(std::make_unique<Scene>("Persistent")) {}

Engine& Engine::Get() {
  static Engine engine;
  return engine;
}

void Engine::RegisterScene(const std::string& sceneName, Builder builder) {
  builders_[sceneName] = std::move(builder);
}

void Engine::LoadScene(const std::string& sceneName) {
  // Fails at the call rather than at the end of the frame, and keeps at() in LoadNow from
  // throwing.
  if (!builders_.count(sceneName)) throw std::runtime_error("Unknown scene '" + sceneName + "'");
  if (!active_) {
    LoadNow(sceneName);
  } else {
    pendingLoad_ = sceneName;
  }
}

void Engine::ReloadScene() {
  if (active_) LoadScene(active_->name());
}

void Engine::LoadNow(const std::string& sceneName) {
  active_.reset();
  fixedAccumulator_ = 0;
  active_ = std::make_unique<Scene>(sceneName);
  // active_ is already set here, so a builder that calls LoadScene queues the load instead of
  // nesting it.
  builders_.at(sceneName)(*active_);
  sceneLoaded.Raise(*active_);
}

void Engine::Frame(float realSeconds) {
  time::Time& t = time::Frame();
  t.Advance(realSeconds);
  Scene* scenes[] = {persistent_.get(), active_.get()};
  for (Scene* s : scenes)
    if (s) s->StartPending();
  fixedAccumulator_ += t.deltaTime;
  // With a step of 0.02, 0.05 seconds run two steps and leave about 0.01 for later frames. A step
  // of zero would never end the loop, hence the second test.
  while (fixedAccumulator_ >= t.fixedDeltaTime && t.fixedDeltaTime > 0) {
    fixedAccumulator_ -= t.fixedDeltaTime;
    for (Scene* s : scenes)
      if (s) s->FixedStep(t.fixedDeltaTime);
  }
  for (Scene* s : scenes)
    if (s) s->UpdateAll(t.deltaTime);
  for (Scene* s : scenes)
    if (s) s->RunRoutines(t);
  for (Scene* s : scenes)
    if (s) s->RunServices(t);
  for (Scene* s : scenes)
    if (s) s->LateUpdateAll(t.deltaTime);
  for (Scene* s : scenes)
    if (s) s->EndOfFrame();
  if (pendingLoad_) {
    // Emptied before loading, so a request made by the builder survives until the next frame's
    // end.
    const std::string next = *std::exchange(pendingLoad_, std::nullopt);
    LoadNow(next);
  }
}

void Engine::Pause(bool paused) {
  for (Scene* s : {persistent_.get(), active_.get()})
    if (s) s->Broadcast([paused](Component& c) { c.OnPause(paused); });
}

void Engine::Focus(bool focused) {
  for (Scene* s : {persistent_.get(), active_.get()})
    if (s) s->Broadcast([focused](Component& c) { c.OnFocus(focused); });
}

void Engine::Quit() {
  for (Scene* s : {persistent_.get(), active_.get()})
    if (s) s->Broadcast([](Component& c) { c.OnQuit(); });
  quitRequested_ = true;
}

void Engine::Reset() {
  active_.reset();
  persistent_ = std::make_unique<Scene>("Persistent");
  pendingLoad_.reset();
  fixedAccumulator_ = 0;
  quitRequested_ = false;
  time::Frame() = time::Time{};
}

}  // namespace engine::scene
