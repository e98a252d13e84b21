/*
 * Turns one signed number, goDir, into wheel forces: its sign picks the direction and its size
 * scales the push. Delayed replies to the player write it at any time; within a physics step of
 * the play state the hard timer may change it first, then the edge rule, and the wheels use what
 * is left.
 */
#include "battle/carts/EnemyController.h"

#include "battle/carts/Cart.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Flags.h"
#include "battle/carts/Piece.h"
#include "battle/carts/PlayerController.h"
#include "battle/effects/Props.h"
#include "battle/match/BattleTimer.h"
#include "battle/match/Sprint1Container.h"
#include "engine/base/Random.h"
#include "engine/physics/Body2D.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace battle::carts {

void EnemyController::Start() {
  cart = object().Get<Cart>();
  wheels.clear();
  for (auto* w : object().GetAllInChildren<effects::WheelVisual>(true)) wheels.emplace_back(*w);
  if (auto* player = FightContext::Of(scene()).player.Get())
    playerController = player->object().Get<PlayerController>();
  mult = 0.5f;
  // A value set beforehand is kept; zero means a coin toss between -1 and 1.
  if (agressive == 0) agressive = engine::base::Random::Game().Value() < 0.5f ? -1.0f : 1.0f;
  if (auto* holder = scene().FindComponent<match::Sprint1Container>(true))
    if (auto* t = holder->battleTimer ? holder->battleTimer->Get<match::BattleTimer>() : nullptr)
      Listen(t->onDestroyStarted, [this] { OnDestroyStarted(); });
}

// The first change arms the hard timer, which rests while it is exactly 0. The player's direction
// is read when the delay ends, so after two quick changes the later one counts.
void EnemyController::onPlayerChangeDir() {
  if (timer == 0) timer = 1;
  const float delay = engine::base::Random::Game().Range(0.1f, 0.5f);
  engine::tween::Tweens::Of(scene()).DelayedCall(
      *this, delay,
      [this] {
        if (auto* p = playerController.Get()) goDir = static_cast<float>(-p->goDir);
      },
      true);
}

void EnemyController::FixedUpdate(float dt) {
  if (FightContext::Of(scene()).State() == GameState::play) Step(dt);
}

// With agressive 1 the cart drives left for 1.2 to 3.2 s, then right for -0.8 to 1.2 s; with -1
// the spans swap. A negative span ends at the next step.
void EnemyController::HardTimer(float dt) {
  if (timer > 0) timer -= dt;
  if (!(timer < 0)) return;
  const float r = engine::base::Random::Game().Range(0.0f, 2.0f);
  if (goDir == 0) {
    timer = r * agressive + 1.2f;
    goDir = -1;
  } else if (goDir == -1) {
    timer = 1.2f - r * agressive;
    goDir = 1;
  } else if (goDir == 1) {
    timer = r + 0.8f;
    goDir = 0;
  }
}

void EnemyController::EdgeRule() {
  Cart* c = cart.Get();
  Piece* s = c ? c->seat.Get() : nullptr;
  if (!s) return;
  auto x = [s] { return s->transform().Position().x; };
  const bool aggroEdge = Flag(&core::config::FeatureConfiguration::EnemiesAggroEdge);  // read live
  if (goDir > 0 && x() > kRightEdge) {
    goDir = aggroEdge ? -3.0f : -1.0f;
  } else if (goDir < 0 && x() < kLeftEdge) {
    goDir = aggroEdge ? 2.0f : 1.0f;
  }
  if (aggroEdge && push) goDir = -3;
}

void EnemyController::Step(float dt) {
  Cart* c = cart.Get();
  if (!c) return;
  if (c->isHard) HardTimer(dt);
  EdgeRule();
  const glm::vec2 right(transform().Right());
  for (auto& ref : c->wheels) {
    Piece* w = ref.Get();
    auto* body = w ? w->rb() : nullptr;
    // At goDir -3 and mult 0.5 each live wheel gets 1.5 times the thrust, against right.
    if (goDir != 0 && w && w->hp > 0 && body) body->AddForce(goDir * right * c->thrust * mult);
  }
  for (auto& w : wheels)
    if (auto* visual = w.Get()) visual->RotateWheels(goDir * c->thrust * kWheelSpin);
}

}  // namespace battle::carts
