#include "scenes/Scenes.h"

#include "scenes/GameScene.h"
#include "scenes/Sandbox.h"

namespace scenes {

void RegisterAll() {
  RegisterSandbox();
  RegisterGameScene();
}

const char* FirstScene() { return kGameSceneName; }

}  // namespace scenes
