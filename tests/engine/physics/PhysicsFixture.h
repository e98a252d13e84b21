/*
 * Gives physics tests a freshly loaded, empty scene and short ways to fill and advance it. SetUp
 * makes that scene the active one, and the helpers look up the scene and its world on every call,
 * so they follow a reload within a test. Run steps the 2D world alone; ending the frame is left to
 * the test.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/World2D.h"
#include "engine/scene/Engine.h"

namespace physics_test {

using namespace engine::physics;
using engine::scene::Object;
using engine::scene::Scene;

// A fresh scene with helpers for pieces and ground.
class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& engine = engine::scene::Engine::Get();
    engine.Reset();
    engine.RegisterScene("Physics", [](Scene&) {});
    engine.LoadScene("Physics");
  }
  // The engine is a process-wide singleton: its scenes must go before the statics that Refs read.
  void TearDown() override { engine::scene::Engine::Get().Reset(); }
  Scene& scene() { return engine::scene::Engine::Get().Active(); }
  World2D& world() { return scene().Service<World2D>(); }
  void EndFrame() { scene().EndOfFrame(); }

  Object& Piece(glm::vec2 at, BodyDef2D body = {.mass = 0.1f}, float radius = 0.35f) {
    Object& o = scene().Create("Piece");
    o.transform.localPosition = {at, 0};
    o.Add<Body2D>(body);
    o.Add<Collider2D>(ColliderDef2D{.shape = Shape2D::circle, .radius = radius});
    return o;
  }
  Object& Ground(float top = 0, float width = 200) {
    Object& o = scene().Create("Ground");
    o.tag = "Ground";
    // The box is 1 high, so its centre lies 0.5 below the surface: top 0 puts it at y = -0.5.
    o.transform.localPosition = {0, top - 0.5f, 0};
    o.Add<Collider2D>(ColliderDef2D{.shape = Shape2D::box, .size = {width, 1}});
    return o;
  }
  void Run(float seconds, float dt = 0.02f) {
    // Adding 0.5 rounds to the nearest count: 0.5 s at 0.02 gives 25 steps even if the quotient
    // falls just under 25.
    for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) world().Step(dt);
  }
};

}  // namespace physics_test
