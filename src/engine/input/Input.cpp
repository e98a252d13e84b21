/*
 * Collects pointer, key and text input into one shared Input. Events are fed first, the frame
 * reads the state, then EndFrame drops the per-frame edges while held keys, touches and position
 * carry over.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

namespace engine::input {

Input& Input::Get() {
  static Input input;
  return input;
}

void Input::Feed(const PointerEvent& e) {
  events_.push_back(e);
  position_ = e.position;
  switch (e.kind) {
    case PointerEvent::Kind::down:
      held_ = true;
      pressed_ = true;
      pressPosition_ = e.position;
      break;
    case PointerEvent::Kind::move: break;
    case PointerEvent::Kind::up:
    case PointerEvent::Kind::cancel:
      // A cancel counts as a release too, and an up with no press before it gives none.
      if (held_) released_ = true;
      held_ = false;
      break;
  }
}

void Input::FeedKey(const std::string& key, bool down) {
  // Removing first keeps a single held entry when a down repeats.
  std::erase(keysHeld_, key);
  if (!down) return;
  keysDown_.push_back(key);
  keysHeld_.push_back(key);
}

bool Input::KeyHeld(const std::string& key) const {
  return std::find(keysHeld_.begin(), keysHeld_.end(), key) != keysHeld_.end();
}

bool Input::KeyDown(const std::string& key) const {
  return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

void Input::SetTextInput(bool on) {
  textInput_ = on;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void Input::EndFrame() {
  text_.clear();
  pressed_ = false;
  released_ = false;
  events_.clear();
  keysDown_.clear();
  wheel_ = 0;
  for (auto& touch : touches_) touch.delta = {0, 0};
  // Kept while the press lasts, so a set flag can still be read in the frame of the release.
  if (!held_) overInterface = false;
}

}  // namespace engine::input
