#include "scenes/Scenes.h"

#include "scenes/GameScene.h"
#include "scenes/Sandbox.h"

namespace scenes {

void RegisterAll() {
  RegisterSandbox();
  RegisterPreloader();
  RegisterGameScene();
}

const char* FirstScene() { return kPreloaderSceneName; }

}  // namespace scenes
