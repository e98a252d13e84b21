#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "battle/arena/LightPreset.h"
#include "battle/arena/VisualPresetManager.h"
#include "battle/cameras/MultipleTargetCamera.h"
#include "battle/cameras/PerspectiveSwitcher.h"
#include "battle/carts/Cart.h"
#include "battle/carts/CartBuilder.h"
#include "battle/carts/CartLayers.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Piece.h"
#include "battle/carts/PlayerController.h"
#include "battle/drawing/Draw.h"
#include "battle/effects/Debris.h"
#include "battle/effects/PieceEffects.h"
#include "battle/match/Arena.h"
#include "battle/weapons/Coin.h"
#include "battle/weapons/ProjectileBuilder.h"
#include "battle/weapons/WeaponContent.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/World2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "scenes/Drawing.h"
#include "scenes/FightWorld.h"

namespace {

using battle::carts::Cart;
using engine::scene::Object;
using engine::scene::Scene;
namespace ph = engine::physics;

constexpr float kFrame = 1 / 60.0f;
constexpr int kRows = 5, kPerRow = 30;  // 150 drawn segments

// A cannonball: a flying dynamic ball with the look of the game's cannon shot.
void Projectile(Scene& scene, glm::vec2 at, glm::vec2 velocity) {
  static const battle::weapons::ProjectileDef shot = [] {
    const auto* cannon = battle::weapons::WeaponContent::Shared().Find(battle::weapons::CartPartType::Cannon);
    return cannon && cannon->launcher ? cannon->launcher->projectile : battle::weapons::ProjectileDef{};
  }();
  Object& o = scene.Create("Projectile");
  o.layer = battle::carts::CartLayers::kPlayerWeapon;
  o.transform.localPosition = {at, 0};
  auto& body = o.Add<ph::Body2D>(ph::BodyDef2D{.mass = 0.2f, .continuous = true});
  o.Add<ph::Collider2D>(ph::ColliderDef2D{.shape = ph::Shape2D::circle, .radius = 0.25f});
  Object& look = o.CreateChild("Body");
  look.transform.localScale = glm::vec3(0.5f / shot.size.x);  // the collider's size
  look.Add<engine::render::MeshRenderer>(battle::weapons::ProjectileBuilder::Look(shot),
                                         engine::render::Material{.color = shot.color})
      .blobShadow = true;
  body.SetVelocity(velocity);
}

// The largest boss (The Colossus) in its arena against the player's Cart 1 carrying 150 drawn segments, with
// the looks, sky and water of the game (the water up, as the fight's start brings it), the default fight
// camera on both seats.
struct BossFight {
  Cart* player = nullptr;
  Cart* boss = nullptr;
};

BossFight Build(Scene& scene) {
  auto& fight = battle::carts::FightContext::Of(scene);
  fight.state = [] { return battle::carts::GameState::play; };
  fight.pieceBroken = [](battle::carts::Piece& p) { battle::effects::PieceEffects::Break(p); };
  battle::carts::CartLayers::Setup(scene.Service<ph::World2D>());
  scenes::BuildPhysicsStepper(scene);
  auto& looks = scenes::BuildLooks(scene);
  battle::match::Arena& arena = battle::match::BuildArena(scene, "arenas/boss_colosseum.json", glm::vec3(0));
  Object& camera = scene.Create("Main Camera");
  camera.tag = "MainCamera";
  camera.transform.localPosition = {7.5f, 14, -50};
  scenes::BuildFightCameras(camera);
  auto load = [&](const std::string& path, glm::vec2 at, bool enemy) -> Cart& {
    return battle::carts::CartBuilder::Build(scene, battle::carts::CartTemplate::Load(path),
                                             {.position = at, .enemy = enemy});
  };
  BossFight f{&load("Prefabs/Blueprints/Cart 1", arena.PlayerSpawnPoint().Position(), false),
              &load("Prefabs/Bosses/boss_21", arena.EnemySpawnPoint().Position(), true)};
  f.boss->isBoss = true;
  fight.player = *f.player;
  fight.enemy = *f.boss;
  auto& draw = scenes::BuildDrawing(scene, *f.player);
  draw.startInk = 1000;
  draw.Init();
  const glm::vec3 at = f.player->transform().Position();
  for (int row = 0; row < kRows; ++row) {
    std::vector<glm::vec3> points;
    points.reserve(kPerRow);
    for (int i = 0; i < kPerRow; ++i)
      points.push_back({at.x - 8.7f + 0.6f * i, at.y + 0.1f + 0.6f * row, -2});
    draw.line->SetPositions(points);
    draw.FinalizeDraw(false);
  }
  auto& engine = engine::scene::Engine::Get();
  for (int i = 0; i < 120; ++i) engine.Frame(kFrame);  // every pop-in done
  draw.Activate();
  f.player->Activate();
  f.boss->Activate();
  arena.Activate();  // hidden by its own start until the fight, as in the game
  // The fight's start raises the shown look's water to the arena's killing plane.
  looks.UpdateWaterLevel();
  if (auto* preset = looks.ActivePreset()) preset->EnableWaterObject();
  if (auto* s = camera.Get<battle::cameras::PerspectiveSwitcher>()) s->EnableSwitch();
  camera.Get<battle::cameras::MultipleTargetCamera>()->Init(
      {&f.player->seat->object(), &f.boss->seat->object()});
  return f;
}

// Keeps the air busy: cannonballs arc over the arena, boss pieces break into debris and coins.
void Busy(Scene& scene, BossFight& f, int frame) {
  if (frame % 6 == 0) Projectile(scene, {-4, 6}, {14, 6});
  if (frame % 20 == 0 && frame / 20 < static_cast<int>(f.boss->pieces.size()) - 8)
    if (auto* p = f.boss->pieces[static_cast<size_t>(frame / 20)].Get();
        p && p->alive && p != f.boss->seat.Get())
      p->DeadlyHit();
}

// One frame of the fight as the game runs it: the scene's update and physics, then the drawing at
// 540x960 on the offscreen (software) GL, waited for.
void BM_BossFightFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::render::Window window({.size = {540, 960}, .hidden = true, .msaaSamples = 4, .vsync = false});
  engine::render::Renderer renderer;
  auto& engine = engine::scene::Engine::Get();
  engine.Reset();
  engine.RegisterScene("BossFight", [](Scene&) {});
  engine.LoadScene("BossFight");
  engine.Frame(0);
  BossFight f = Build(engine.Active());
  int frame = 0;
  for (auto _ : state) {
    Busy(engine.Active(), f, frame++);
    engine.Frame(kFrame);
    renderer.Draw({540, 960});
    renderer.Finish();
  }
  state.counters["playerPieces"] = static_cast<double>(f.player->pieces.size());
  state.counters["bossPieces"] = static_cast<double>(f.boss->pieces.size());
  state.counters["bodies"] = static_cast<double>(engine.Active().FindComponents<ph::Body2D>().size());
  state.counters["debris"] =
      static_cast<double>(engine.Active().FindComponents<battle::effects::Debris>().size());
  state.counters["drawCalls"] = renderer.Stats().drawCalls;
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  engine.Reset();
}
BENCHMARK(BM_BossFightFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
