#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine::ui {
class Slider;
}

namespace core::ui {

// The preloader: fills its bar over `slideSeconds` and, after `minPreloaderDisplayTime` and one more
// frame, loads `sceneName`. With `loadSceneOnStart` off it waits for LoadLevel.
class LevelLoader : public engine::scene::Comp<LevelLoader> {
 public:
  engine::scene::Ref<engine::ui::Slider> slider;
  std::string sceneName = "Game";
  bool loadSceneOnStart = true;
  float minPreloaderDisplayTime = 3;  // seconds of game time
  float slideSeconds = 3.1f;

  void Start() override;
  void StartSlide(float seconds);
  void LoadLevel();
  bool Loading() const { return loading_; }

 private:
  engine::scene::Routine LaunchScene();
  bool loading_ = false;
};

// The stripes that cover the start and the end of the game scene. Opens at scene start when the
// animated transition is on; CloseTransition always plays, the reload follows kReloadDelay later.
class TransitionManager : public engine::scene::Comp<TransitionManager> {
 public:
  static constexpr float kOpenSeconds = 0.45f, kCloseSeconds = 0.4f, kReloadDelay = 0.45f;
  engine::scene::Ref<engine::scene::Object> transitionObject;
  std::vector<engine::scene::Ref<engine::scene::Object>> transitionStripes;
  bool stripesShown = true;
  bool animated = true;  // the feature, read at Start

  void Awake() override;
  void Start() override;
  void OpenTransition();
  void CloseTransition();
  void SetStripesShown(bool shown);
  bool Opened() const { return opened_; }

 private:
  void Animate(bool opening);
  bool opened_ = false;
};

}  // namespace core::ui
