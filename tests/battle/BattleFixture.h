#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/carts/Cart.h"
#include "battle/carts/CartBuilder.h"
#include "battle/carts/CartLayers.h"
#include "battle/carts/CartTemplate.h"
#include "battle/carts/FightContext.h"
#include "battle/drawing/Draw.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/World2D.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "scenes/Drawing.h"

namespace battle {

// A fresh scene with flat ground whose top is at y = -5 (tagged "Ground"), the physics stepper and the
// cart layers; carts come from the packaged templates.
class BattleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& engine = engine::scene::Engine::Get();
    engine.Reset();
    engine.RegisterScene("Battle", [](engine::scene::Scene&) {});
    engine.LoadScene("Battle");
    engine.Frame(0);
    carts::CartLayers::Setup(scene().Service<engine::physics::World2D>());
    auto& ground = scene().Create("Ground");
    ground.tag = "Ground";
    ground.transform.localPosition = {8, -5.5f, 0};
    ground.Add<engine::physics::Collider2D>(engine::physics::ColliderDef2D{
        .shape = engine::physics::Shape2D::box, .size = {80, 1}, .friction = 0.6f});
    scenes::BuildPhysicsStepper(scene());
    fight().state = [this] { return state; };
  }
  void TearDown() override { engine::scene::Engine::Get().Reset(); }

  engine::scene::Scene& scene() { return engine::scene::Engine::Get().Active(); }
  carts::FightContext& fight() { return carts::FightContext::Of(scene()); }

  carts::Cart& Blueprint(int number, glm::vec2 at, bool enemy = false, bool driver = true) {
    auto t = carts::CartTemplate::Load("Prefabs/Blueprints/Cart " + std::to_string(number));
    auto& cart =
        carts::CartBuilder::Build(scene(), t, {.position = at, .enemy = enemy, .withDriver = driver});
    (enemy ? fight().enemy : fight().player) = cart;
    return cart;
  }

  // Frames of 1/60 s, physics included.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1 / 60.0f) engine::scene::Engine::Get().Frame(1 / 60.0f);
  }

  // A finger stroke through the points (world units, relative to the cart), in moves of at most 0.1, as a
  // finger moves between frames.
  static void Stroke(drawing::Draw& draw, std::vector<glm::vec2> points, glm::vec2 origin = glm::vec2(0)) {
    draw.FingerDown(origin + points.front());
    glm::vec2 at = points.front();
    for (size_t i = 1; i < points.size(); ++i) {
      const glm::vec2 to = points[i];
      const int moves = std::max(1, static_cast<int>(std::ceil(glm::distance(at, to) / 0.1f)));
      for (int m = 1; m <= moves; ++m) draw.FingerHeld(origin + glm::mix(at, to, m / float(moves)));
      at = to;
    }
    draw.FingerUp();
  }

  // The player's cart with a drawing on it, pop-ins done, ready for the fight.
  drawing::Draw& DrawOn(carts::Cart& cart, std::vector<std::vector<glm::vec2>> strokes) {
    auto& draw = scenes::BuildDrawing(scene(), cart);
    draw.startInk = 200;
    draw.Init();
    const glm::vec2 origin(cart.transform().Position());
    for (auto& s : strokes) Stroke(draw, s, origin);
    state = carts::GameState::draw;
    Run(1.0f);
    return draw;
  }

  void StartFight(drawing::Draw* draw) {
    if (draw) draw->Activate();
    if (auto* p = fight().player.Get()) p->Activate();
    if (auto* e = fight().enemy.Get()) e->Activate();
    state = carts::GameState::play;
  }

  carts::GameState state = carts::GameState::play;
};

}  // namespace battle
