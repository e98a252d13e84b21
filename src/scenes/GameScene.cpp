#include "scenes/GameScene.h"

#include "core/controller/GameController.h"
#include "core/save/SessionCounter.h"
#include "core/services/AudioManager.h"
#include "core/ui/Tutorial.h"
#include "engine/scene/Engine.h"

namespace scenes {

namespace {

using engine::scene::Object;
using engine::scene::Scene;

// The controller's object comes first: the session counter and the shell find it when they are created,
// and components start in creation order, so it also starts (loads the record) before them.
core::controller::GameController& BuildController(Scene& scene) {
  return scene.Create("GameController").Add<core::controller::GameController>();
}

void BuildServices(Scene& scene, core::controller::GameController& gc) {
  scene.Create("SessionCounter").Add<core::save::SessionCounter>();
  auto& bank = scene.Create("AudioManager").Add<core::services::AudioManager>();
  bank.Load("sounds/banks/game.json");
  gc.tutorialManager = scene.Create("Tutorial").Add<core::ui::Tutorial>();
}

void Build(Scene& scene) {
  auto& gc = BuildController(scene);
  BuildServices(scene, gc);
}

}  // namespace

void RegisterGameScene() { engine::scene::Engine::Get().RegisterScene(kGameSceneName, Build); }

}  // namespace scenes
