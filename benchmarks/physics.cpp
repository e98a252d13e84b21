/*
 * Measures what the engine's physics layer costs over Box2D by building and pushing the same
 * welded cart through World2D and through a b2World. Building is untimed in both, so only the
 * steps count. The comparison holds only while both builders agree on places, masses, welds and
 * thrust, so a change to one belongs in the other too.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/World2D.h"
#include "engine/scene/Engine.h"

namespace {

using namespace engine::physics;
using engine::scene::Object;
using engine::scene::Scene;

// A cart of 60 welded pieces (radius 0.35, mass 0.1, 0.6 apart): three rows of twenty, each piece welded
// to its left and lower neighbours, pushed along flat ground by a thrust on every piece.
constexpr int kColumns = 20;
constexpr int kRows = 3;
constexpr float kSpacing = 0.6f;
constexpr float kThrust = 1.0f;  // N per piece, against 0.4 N of friction
constexpr int kStepsPerSecond = 50;
constexpr float kStep = 1.0f / kStepsPerSecond;

// The lowest row starts at y = 0.36, so its circles of radius 0.35 hang 0.01 above the ground's
// top at y = 0. Direct neighbours, 0.6 apart, overlap, but diagonal ones, about 0.85 apart, do
// not.
glm::vec2 PieceAt(int column, int row) { return {kSpacing * column, 0.36f + kSpacing * row}; }

void OurLayer(benchmark::State& state) {
  auto& engine = engine::scene::Engine::Get();
  engine.Reset();
  engine.RegisterScene("Bench", [](Scene&) {});
  for (auto _ : state) {
    state.PauseTiming();
    engine.LoadScene("Bench");
    engine.Frame(0);
    Scene& scene = engine.Active();
    World2D& world = scene.Service<World2D>();
    Object& ground = scene.Create("Ground");
    ground.transform.localPosition = {0, -0.5f, 0};
    ground.Add<Collider2D>(ColliderDef2D{.shape = Shape2D::box, .size = {400, 1}});
    // Stored row by row from the bottom left, so both neighbours exist when a piece is welded:
    // column 2 of row 1 is index 22 and joins 21 and 2.
    std::vector<Body2D*> pieces(kColumns * kRows);
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        Object& o = scene.Create("Piece");
        o.transform.localPosition = {PieceAt(c, r), 0};
        auto& body = o.Add<Body2D>(BodyDef2D{.mass = 0.1f, .inertiaMultiplier = kWeldedInertiaMultiplier});
        o.Add<Collider2D>(ColliderDef2D{.radius = 0.35f});
        if (c > 0) o.Add<FixedJoint2D>(pieces[r * kColumns + c - 1]);
        if (r > 0) o.Add<FixedJoint2D>(pieces[(r - 1) * kColumns + c]);
        pieces[r * kColumns + c] = &body;
      }
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerSecond; ++i) {
      for (auto* p : pieces) p->AddForce({kThrust, 0});
      // Steps the physics world directly instead of running an engine frame, which keeps scene
      // updates out of the time.
      world.Step(kStep);
    }
    // The bottom left piece starts at x = 0, so its x is the distance covered.
    state.counters["metres"] = pieces[0]->Position().x;
  }
  engine.Reset();
}

void Box2DAlone(benchmark::State& state) {
  const WorldSettings2D settings;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<b2World>(b2Vec2(settings.gravity.x, settings.gravity.y));
    // Keeps the thrust acting through all substeps of a step, not just the first.
    world->SetAutoClearForces(false);
    b2BodyDef groundDef;
    groundDef.position.Set(0, -0.5f);
    b2PolygonShape box;
    box.SetAsBox(200, 0.5f);
    b2FixtureDef groundFixture;
    groundFixture.shape = &box;
    groundFixture.friction = 0.4f;
    world->CreateBody(&groundDef)->CreateFixture(&groundFixture);
    std::vector<b2Body*> pieces(kColumns * kRows);
    b2CircleShape circle;
    circle.m_radius = 0.35f;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        const glm::vec2 p = PieceAt(c, r);
        bd.position.Set(p.x, p.y);
        b2Body* body = world->CreateBody(&bd);
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.density = 1;
        fd.friction = 0.4f;
        body->CreateFixture(&fd);
        b2MassData md;
        body->GetMassData(&md);
        // Density 1 gives the circle's own inertia; dividing by its mass leaves 0.5 r², about
        // 0.061 per kilogram, which is scaled to 0.1 kg and then by the layer's multiplier for
        // welded bodies.
        md.I = md.I / md.mass * 0.1f * kWeldedInertiaMultiplier;
        md.mass = 0.1f;
        body->SetMassData(&md);
        auto weld = [&](b2Body* other) {
          b2WeldJointDef jd;
          // Anchors the weld halfway between the centres. Box2D lets joined bodies pass through
          // each other by default, so the overlapping neighbours do not push apart.
          jd.Initialize(body, other, 0.5f * (body->GetPosition() + other->GetPosition()));
          world->CreateJoint(&jd);
        };
        if (c > 0) weld(pieces[r * kColumns + c - 1]);
        if (r > 0) weld(pieces[(r - 1) * kColumns + c]);
        pieces[r * kColumns + c] = body;
      }
    state.ResumeTiming();
    const float h = kStep / static_cast<float>(settings.substeps);
    for (int i = 0; i < kStepsPerSecond; ++i) {
      for (auto* p : pieces) p->ApplyForceToCenter({kThrust, 0}, true);
      for (int s = 0; s < settings.substeps; ++s)
        world->Step(h, settings.velocityIterations, settings.positionIterations);
      // Needed by hand as automatic clearing is off: forces would otherwise add up, 1 N in the
      // first step, 2 N in the second.
      world->ClearForces();
    }
    state.counters["metres"] = pieces[0]->GetPosition().x;
  }
}

}  // namespace

// One second of game time (50 steps of 0.02 s, 8 substeps each) for the same cart, both ways.
BENCHMARK(OurLayer)->Name("Physics2D/WeldedCart60/OurLayer")->Unit(benchmark::kMillisecond);
BENCHMARK(Box2DAlone)->Name("Physics2D/WeldedCart60/Box2DAlone")->Unit(benchmark::kMillisecond);
