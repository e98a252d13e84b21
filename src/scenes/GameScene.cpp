#include "scenes/GameScene.h"
#include "scenes/DebugTools.h"

#include <algorithm>

#include "battle/cameras/CamController.h"
#include "battle/cameras/CameraUtilities.h"
#include "battle/cameras/MultipleTargetCamera.h"
#include "battle/cameras/PerspectiveSwitcher.h"
#include "battle/carts/Cart.h"
#include "battle/carts/CartBounds.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/PlayerController.h"
#include "battle/drawing/Draw.h"
#include "battle/match/BattleTimer.h"
#include "battle/match/DestroyingWalls.h"
#include "battle/match/EnemyRankManager.h"
#include "battle/match/LevelManager.h"
#include "battle/match/TimerLink.h"
#include "core/config/FeatureManager.h"
#include "core/controller/GameController.h"
#include "core/save/SaveManager.h"
#include "core/save/SessionCounter.h"
#include "core/services/AudioManager.h"
#include "core/ui/Tutorial.h"
#include "core/ui/UIManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "meta/upgrades/UpgradeManager.h"
#include "meta/upgrades/UpgradeService.h"
#include "progression/notifications/NotificationManager.h"
#include "scenes/BattleLink.h"
#include "scenes/Drawing.h"
#include "scenes/FightWorld.h"
#include "scenes/Flourishes.h"
#include "scenes/IdleScreen.h"
#include "scenes/Inventory.h"
#include "scenes/PowerUps.h"
#include "scenes/Shell.h"
#include "scenes/SuddenDeath.h"
#include "scenes/WebPage.h"

namespace scenes {

namespace {

using core::controller::GameController;
using engine::scene::Object;
using engine::scene::Scene;

// The controller's object comes first: the session counter and the shell find it when they are created,
// and components start in creation order, so it also starts (loads the record) before them.
GameController& BuildController(Scene& scene) { return scene.Create("GameController").Add<GameController>(); }

void BuildServices(Scene& scene, GameController& gc) {
  scene.Create("SessionCounter").Add<core::save::SessionCounter>();
  auto& bank = scene.Create("AudioManager").Add<core::services::AudioManager>();
  bank.Load("sounds/banks/game.json");
  gc.tutorialManager = scene.Create("Tutorial").Add<core::ui::Tutorial>();
}

// With feature newCamera the camera hangs under the orbit camera's rig, which stands at the origin so
// that the camera's local place is its world place until the fight.
Object& BuildMainCamera(Scene& scene) {
  Object* rig = nullptr;
  if (const auto* f = core::config::FeatureManager::Config(); f && f->newCamera) {
    rig = &scene.Create("CameraRig");
    // The rig stands in the fight plane, where turning it toward the targets' centre has no direction.
    auto& orbit = rig->Add<battle::cameras::CamController>();
    orbit.rotateAroundCenter = false;
    orbit.padding = 4;  // world units: a whole cart beside its seat stays in the frame
  }
  Object& camera = scene.Create("Main Camera", rig);
  camera.tag = "MainCamera";
  camera.transform.localPosition = {7.5f, 14, -50};
  BuildFightCameras(camera);
  return camera;
}

// The drawing view: the orthographic camera centred a little above the player's cart, its width fixed so
// that a drawn cart fills about two thirds of it on any screen from 9:16 to 9:21, and widened when a long
// weapon would reach past the edge. The squared paper hangs behind
// the cart. The fight camera takes over at fight start.
constexpr float kDrawViewHalfWidth = 4.2f;  // world units
constexpr float kDrawViewMargin = 0.5f;     // world units kept beside the cart's outermost mesh
constexpr float kDrawViewRise = 1.2f;       // world units above the cart's origin
constexpr float kPaperBehind = 6;           // world units behind the cart's origin
// The very first game shows no tab bar and a lower fight row: the view rises over the cart by 2 units of
// a view 50 units high from its centre, a share of the view's half-height.
constexpr float kFirstGameRise = 2.0f / 50;

void FrameDrawing(Scene& scene, battle::carts::Cart& cart) {
  const glm::vec3 at = cart.transform().Position();
  float halfWidth = kDrawViewHalfWidth;
  if (const auto bounds = battle::carts::CartBounds::Of(cart))
    halfWidth =
        std::max({halfWidth, at.x - bounds->min.x + kDrawViewMargin, bounds->max.x - at.x + kDrawViewMargin});
  BuildDrawingBackground(scene, {at.x, at.y + kDrawViewRise, at.z + kPaperBehind});
  auto* camera = engine::render::Camera::Main();
  if (!camera) return;
  if (auto* projection = camera->object().Get<battle::cameras::PerspectiveSwitcher>()) {
    projection->orthographicSize = halfWidth / battle::cameras::ScreenAspect();
    if (projection->aspect > 0) projection->Build(projection->aspect);
  }
  glm::vec3 position = camera->object().transform.localPosition;
  const bool firstGame = core::save::SaveManager::Get().Load()->gamesWin == 0;
  const float halfHeight = halfWidth / battle::cameras::ScreenAspect();
  const float rise = kDrawViewRise + (firstGame ? kFirstGameRise * halfHeight : 0);
  camera->object().transform.localPosition = {at.x, at.y + rise, position.z};
}

// The battle timer is built in every fight scene; the controller arms it only with its feature on.
void BindBattleTimer(Scene& scene, GameController& gc, BattleLink& battle) {
  auto& timer = BuildBattleTimer(scene);
  auto& link = gc.object().Add<battle::match::TimerLink>();
  link.timer = timer;
  gc.hooks.timer.Bind(link);
  timer.addWallsToCamera = [cam = battle.camera,
                            orbit = battle.orbit](battle::match::DestroyingWalls& walls) {
    if (!walls.leftWall || !walls.rightWall) return;
    if (orbit)
      orbit->AddWalls(*walls.leftWall, *walls.rightWall);
    else if (cam)
      cam->AddWallsAsTarget(*walls.leftWall, *walls.rightWall);
  };
  battle::carts::FightContext::Of(scene).isEnd = [gc = engine::scene::Ref<GameController>(gc)] {
    return gc && gc->isEnd;
  };
}

// The ink of a drawing is the ink track's value at the player's level; each level bought adds its step.
// The pots are the shell's.
void SetInkFromUpgrades(battle::drawing::Draw& draw) {
  if (auto* ui = core::ui::UIManager::inst.Get()) {
    draw.inkpots = ui->draw.inkPots;
    draw.noInkAnim = ui->draw.noInkAnim;
    draw.inkAttractor = ui->draw.inkAttractor;
    draw.inkStreamPS = ui->draw.inkStream;
    // Strokes that spent the ink without making a cart that can fight left no way on but a restart.
    draw.Listen(draw.onNoInk, [u = engine::scene::Ref<core::ui::UIManager>(ui)] {
      if (u) u->OfferErase();
    });
  }
  draw.inkMaxNow = [] {
    auto* service = meta::upgrades::UpgradeService::inst.Get();
    return service && service->manager
               ? service->manager->LvlToValue(meta::upgrades::UpgradeManager::ink, false)
               : 0;
  };
  auto* upgrades = meta::upgrades::UpgradeService::inst.Get();
  if (!upgrades || !upgrades->manager) return;
  const auto& m = *upgrades->manager;
  draw.startInk = static_cast<float>(m.LvlToValue(meta::upgrades::UpgradeManager::ink, false));
  draw.inkStep = static_cast<int>(m.StepValue(meta::upgrades::UpgradeManager::ink));
}

// The drawing is made on the player's cart once the level manager has built it (at the controller's
// start-up), and follows a repaired cart.
void BuildBattle(Scene& scene, GameController& gc) {
  BuildPhysicsStepper(scene);
  BuildLooks(scene);
  Object& camera = BuildMainCamera(scene);
  auto& level = scene.Create("LevelManager").Add<battle::match::LevelManager>();
  level.object().Add<battle::match::EnemyRankManager>();
  level.criticalSplashPS = BuildCriticalSplash(scene);
  level.cameraPoint = BuildCameraPoint(scene);
  auto& link = gc.object().Add<BattleLink>();
  link.level = level;
  link.camera = camera.Get<battle::cameras::MultipleTargetCamera>();
  if (Object* rig = camera.parent()) link.orbit = rig->Get<battle::cameras::CamController>();
  link.projection = camera.Get<battle::cameras::PerspectiveSwitcher>();
  link.Connect(gc);
  BindBattleTimer(scene, gc, link);
  gc.hooks.notifications.Bind(&progression::notifications::NotificationManager::Get());
  level.hooks.playerChanged = [&scene,
                               linkRef = engine::scene::Ref<BattleLink>(link)](battle::carts::Cart& cart) {
    if (!linkRef) return;
    if (auto* draw = linkRef->draw.Get()) {
      draw->cart = cart;
      return;
    }
    FrameDrawing(scene, cart);
    auto& draw = BuildDrawing(scene, cart);
    linkRef->draw = draw;
    SetInkFromUpgrades(draw);
    draw.Init();
    if (auto* driver = cart.object().Get<battle::carts::PlayerController>()) driver->CreatePowerUpCard();
  };
}

void Build(Scene& scene) {
  auto& gc = BuildController(scene);
  BuildServices(scene, gc);
  BuildBattle(scene, gc);
  BuildShell(scene, gc);
  BindWebPage(scene, gc);
  BuildIdleScreen(scene);
  if (auto* canvas = scene.Find("ShellCanvas")) BuildDebugTools(scene, *canvas);
  if (auto* ui = scene.FindComponent<core::ui::UIManager>(true)) {
    ui->upgradeInkpots = [&scene](int levels) {
      if (auto* draw = scene.FindComponent<battle::drawing::Draw>()) draw->UpgradeInkpots(levels);
    };
    BuildInventory(scene, gc, *ui);
    BuildPowerUpCard(scene, *ui);
    BuildEmojiBubble(*ui, gc);
    BuildFlourishes(scene, *ui);
  }
}

}  // namespace

void RegisterGameScene() { engine::scene::Engine::Get().RegisterScene(kGameSceneName, Build); }

void RegisterPreloader() {
  engine::scene::Engine::Get().RegisterScene(kPreloaderSceneName,
                                             [](Scene& scene) { BuildPreloader(scene, kGameSceneName); });
}

}  // namespace scenes
