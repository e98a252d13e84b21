/*
 * Times one second of a cart fight twice, through whole engine frames and as a bare Box2D world,
 * so the difference is what the game adds to the solver. Both benchmarks fill a freshly loaded
 * scene with BuildFight while the clock is paused, and both use the shared Engine, which they
 * reset before and after. The bare world is copied from the built scene through a map from each
 * Body2D to its copy, which the welds, the wheel forces and the seat are then looked up in.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <vector>

#include "battle/carts/Cart.h"
#include "battle/carts/CartBuilder.h"
#include "battle/carts/CartLayers.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Piece.h"
#include "battle/carts/PlayerController.h"
#include "battle/drawing/Draw.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/World2D.h"
#include "engine/scene/Engine.h"
#include "scenes/Drawing.h"

namespace {

using namespace engine::physics;
using battle::carts::Cart;
using engine::scene::Scene;

constexpr int kStepsPerSecond = 50;
constexpr float kStep = 1.0f / kStepsPerSecond;

// The cart layers (0 and 8 … 16) as the bits of a bare Box2D filter.
uint16_t Bit(int layer) { return static_cast<uint16_t>(1u << (layer == 0 ? 0 : layer - 7)); }

// A fight scene: the player's Cart 1 carrying 56 drawn segments (two rows laid as finished strokes, no
// finger input) driving into an enemy Cart 4 on flat ground.
struct Fight {
  // Plain pointers to carts built into the scene; each iteration loads the scene again and builds
  // a new Fight.
  Cart* player = nullptr;
  Cart* enemy = nullptr;
};

// Fills the active scene in a fixed order: rules and ground, carts, drawn rows, a wait for the
// pop-ins, and only then activation, so the timed second starts with finished carts.
Fight BuildFight(Scene& scene) {
  auto& fight = battle::carts::FightContext::Of(scene);
  fight.state = [] { return battle::carts::GameState::play; };
  battle::carts::CartLayers::Setup(scene.Service<World2D>());
  auto& ground = scene.Create("Ground");
  ground.tag = "Ground";
  // The box is 1 high, so its top lies at y = -5, 0.6 below the height both carts are placed at.
  ground.transform.localPosition = {8, -5.5f, 0};
  ground.Add<Collider2D>(ColliderDef2D{.shape = Shape2D::box, .size = {200, 1}, .friction = 0.6f});
  scenes::BuildPhysicsStepper(scene);
  auto blueprint = [&](int n, glm::vec2 at, bool enemy) -> Cart& {
    auto t = battle::carts::CartTemplate::Load("Prefabs/Blueprints/Cart " + std::to_string(n));
    return battle::carts::CartBuilder::Build(scene, t, {.position = at, .enemy = enemy});
  };
  Fight f{&blueprint(1, {0, -4.4f}, false), &blueprint(4, {12, -4.4f}, true)};
  fight.player = *f.player;
  fight.enemy = *f.enemy;
  auto& draw = scenes::BuildDrawing(scene, *f.player);
  draw.startInk = 100;
  draw.Init();
  // Each row has 28 points 0.6 apart, from x = -8.1 to 8.1, centred on the player's cart at x = 0;
  // the rows lie at y = -4.3 and -3.7.
  for (float y : {0.1f, 0.7f}) {
    std::vector<glm::vec3> points;
    points.reserve(28);
    for (int i = 0; i < 28; ++i) points.push_back({-8.1f + 0.6f * i, -4.4f + y, -2});
    draw.line->SetPositions(points);
    draw.FinalizeDraw(false);
  }
  auto& engine = engine::scene::Engine::Get();
  for (int i = 0; i < 100; ++i) engine.Frame(kStep);  // every pop-in done
  draw.Activate();
  f.player->Activate();
  f.enemy->Activate();
  // Set by hand in place of a finger: direction 1 is towards the enemy, which stands at x = 12.
  auto* driver = f.player->object().Get<battle::carts::PlayerController>();
  driver->goDir = 1;
  driver->speed = 1;
  return f;
}

void GameFight(benchmark::State& state) {
  auto& engine = engine::scene::Engine::Get();
  engine.Reset();
  // The scene is registered empty because BuildFight fills it after the load and hands back the
  // carts.
  engine.RegisterScene("Fight", [](Scene&) {});
  for (auto _ : state) {
    state.PauseTiming();
    engine.LoadScene("Fight");
    // A requested load is carried out by the next frame, so this one of zero length must come
    // before Active() is read.
    engine.Frame(0);
    Fight f = BuildFight(engine.Active());
    state.counters["pieces"] = static_cast<double>(f.player->pieces.size());
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerSecond; ++i) engine.Frame(kStep);
    state.counters["metres"] = f.player->seat->transform().Position().x;
  }
  engine.Reset();
}

// The same bodies, shapes and welds, copied into a bare Box2D world and pushed by the same wheel forces.
void Box2DAlone(benchmark::State& state) {
  auto& engine = engine::scene::Engine::Get();
  engine.Reset();
  engine.RegisterScene("Fight", [](Scene&) {});
  const WorldSettings2D settings;
  for (auto _ : state) {
    state.PauseTiming();
    engine.LoadScene("Fight");
    engine.Frame(0);
    Fight f = BuildFight(engine.Active());
    auto world = std::make_unique<b2World>(b2Vec2(settings.gravity.x, settings.gravity.y));
    // Thrust is applied once per step but has to act in all its substeps. With automatic clearing,
    // Box2D would drop it after the first substep, leaving an eighth of the push.
    world->SetAutoClearForces(false);
    const World2D& layers = engine.Active().Service<World2D>();
    std::map<const Body2D*, b2Body*> copies;
    std::vector<std::pair<b2Body*, glm::vec2>> drive;
    for (Cart* cart : {f.player, f.enemy})
      for (auto* body : cart->object().GetAllInChildren<Body2D>()) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position = body->Native()->GetPosition();
        bd.angle = body->Native()->GetAngle();
        b2Body* copy = world->CreateBody(&bd);
        for (b2Fixture* fx = body->Native()->GetFixtureList(); fx; fx = fx->GetNext()) {
          b2FixtureDef fd;
          // Box2D clones the shape in CreateFixture, so pointing at the live fixture's shape
          // shares nothing between the worlds.
          fd.shape = fx->GetShape();
          fd.density = fx->GetDensity();
          fd.friction = fx->GetFriction();
          // The same layer rules, as plain filter bits.
          const int layer = body->object().layer;
          fd.filter.categoryBits = Bit(layer);
          // Starts with no partners and gains a bit for each layer the game's world lets this one
          // touch. Layer 8 is bit 1 (value 2) and layer 16 bit 9 (value 512), so all ten fit the
          // 16-bit filter.
          fd.filter.maskBits = 0;
          for (int other : {0, 8, 9, 10, 11, 12, 13, 14, 15, 16})
            if (layers.LayersCollide(layer, other)) fd.filter.maskBits |= Bit(other);
          copy->CreateFixture(&fd);
        }
        // Mass is copied after the fixtures, since CreateFixture recomputes it from their
        // densities and would overwrite an earlier value.
        b2MassData md;
        body->Native()->GetMassData(&md);
        copy->SetMassData(&md);
        copies[body] = copy;
      }
    for (Cart* cart : {f.player, f.enemy})
      for (auto* joint : cart->object().GetAllInChildren<FixedJoint2D>()) {
        auto* a = joint->object().Get<Body2D>();
        auto* b = joint->connectedBody.Get();
        // Both ends must have a copy: operator[] on the map would otherwise insert a null body and
        // hand it to the joint.
        if (!a || !b || !copies.count(a) || !copies.count(b)) continue;
        b2WeldJointDef jd;
        // Takes the present relative angle as the weld's rest pose, so the bodies must already
        // stand in their copied places.
        jd.Initialize(copies[a], copies[b], copies[a]->GetPosition());
        world->CreateJoint(&jd);
      }
    b2BodyDef groundDef;
    groundDef.position.Set(8, -5.5f);
    b2PolygonShape box;
    // SetAsBox takes half extents, so this is the same 200 by 1 ground as in BuildFight.
    box.SetAsBox(100, 0.5f);
    // The filter stays at Box2D's default, category bit 0 and a full mask, so the ground counts as
    // layer 0 and the cart bodies' masks decide what touches it.
    b2FixtureDef groundFixture;
    groundFixture.shape = &box;
    groundFixture.friction = 0.6f;
    world->CreateBody(&groundDef)->CreateFixture(&groundFixture);
    // Thrusts are read once here and stay constant for the whole second, while the game's own
    // drivers run in each frame. The enemy's wheels push towards negative x, at the player.
    auto* driver = f.player->object().Get<battle::carts::PlayerController>();
    for (auto& w : f.player->wheels)
      drive.emplace_back(copies[w->rb()], glm::vec2(driver->WheelThrust(*w, false), 0));
    for (auto& w : f.enemy->wheels)
      drive.emplace_back(copies[w->rb()], glm::vec2(-f.enemy->thrust * 0.5f, 0));
    b2Body* seat = copies[f.player->seat->rb()];
    state.ResumeTiming();
    // 0.02 s over 8 substeps gives 0.0025 s each.
    const float h = kStep / static_cast<float>(settings.substeps);
    for (int i = 0; i < kStepsPerSecond; ++i) {
      for (auto& [body, force] : drive) body->ApplyForceToCenter({force.x, force.y}, true);
      for (int s = 0; s < settings.substeps; ++s)
        world->Step(h, settings.velocityIterations, settings.positionIterations);
      world->ClearForces();
    }
    state.counters["metres"] = seat->GetPosition().x;
  }
  engine.Reset();
}

}  // namespace

// One second of fight (50 frames of 0.02 s, one physics step of 8 substeps each): the whole game
// (pieces, riders, drivers, stepper, contacts) against Box2D alone on the same bodies.
BENCHMARK(GameFight)->Name("Fight/Cart60/Game")->Unit(benchmark::kMillisecond);
BENCHMARK(Box2DAlone)->Name("Fight/Cart60/Box2DAlone")->Unit(benchmark::kMillisecond);
