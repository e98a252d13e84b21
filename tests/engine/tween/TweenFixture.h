/*
 * Gives tween tests a clean engine and a way to step it. Reset runs before and after each test, so
 * tweens still pending do not run on into the next.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

// A fresh engine with one empty scene, stepped by whole frames.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using engine::scene::Engine;
    Engine::Get().Reset();
    Engine::Get().RegisterScene("Tween", [](engine::scene::Scene&) {});
    Engine::Get().LoadScene("Tween");
  }
  void TearDown() override { engine::scene::Engine::Get().Reset(); }
  engine::scene::Scene& scene() { return engine::scene::Engine::Get().Active(); }
  engine::tween::Tweens& tweens() { return engine::tween::Tweens::Of(scene()); }
  // Keep dt below a third of a second: the engine clamps longer frames.
  void Frames(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) engine::scene::Engine::Get().Frame(dt);
  }
};
