/*
 * Turns pointer and arrow-key input into a direction and a speed each frame, and those into forces
 * on the cart's wheels at each physics step. Update writes goDir and speed, which FixedUpdate
 * later reads through ApplyForces. A change of direction also restarts the drag distance, plays
 * sounds, tells the enemy's controller and swaps the wheel smokes. Start has to find the cart
 * first: without it neither force nor smoke comes out.
 */
#include "battle/carts/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/carts/Cart.h"
#include "battle/carts/EnemyController.h"
#include "battle/carts/FightContext.h"
#include "battle/carts/Flags.h"
#include "battle/carts/Piece.h"
#include "battle/effects/Props.h"
#include "battle/weapons/RewardedPowerUp.h"
#include "core/config/ABTestManager.h"
#include "core/services/AudioManager.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Body2D.h"
#include "engine/scene/Scene.h"

namespace battle::carts {

namespace {
using core::config::FeatureConfiguration;
}

void PlayerController::CreatePowerUpCard() {
  auto* rewarded = scene().FindComponent<weapons::RewardedPowerUp>(true);
  auto* cart = object().Get<Cart>();
  if (!rewarded || !cart) return;
  rewarded->CreatePowerUpCard(*cart, weapons::PowerUpLocationData::NumberIn(object().name));
}

void PlayerController::Start() {
  cart = object().Get<Cart>();
  wheels.clear();
  for (auto* w : object().GetAllInChildren<effects::WheelVisual>(true)) wheels.emplace_back(*w);
  auto& fight = FightContext::Of(scene());
  if (auto* enemy = fight.enemy.Get()) enemyController = enemy->object().Get<EnemyController>();
  if (auto* ab = core::config::ABTestManager::instance()) highSpeed = ab->highSpeed;
  if (highSpeed) {
    // Cap and factor double together, so full speed still takes a drag of 100 pixels: 1 / 0.01 = 2
    // / 0.02.
    maxSpeed = 2;
    controlMultiplier = 0.02f;
  }
}

bool PlayerController::Driving() const {
  const GameState s = FightContext::Of(scene()).State();
  return s == GameState::play || s == GameState::win;
}

void PlayerController::Update(float /*dt*/) {
  // Outside play and win goDir and speed keep their last values; the same check in FixedUpdate
  // keeps them from pushing the cart.
  if (!Driving()) return;
  auto& input = engine::input::Input::Get();
  if (input.KeyHeld("right")) goDir = 1;
  if (input.KeyHeld("left")) goDir = -1;  // left wins when both are held
  if (input.PressedThisFrame()) PointerDown(input.Position());
  if (input.Held()) PointerHeld(input.Position());
  if (input.ReleasedThisFrame()) PointerUp();
}

void PlayerController::PointerDown(glm::vec2 px) {
  prevMousePos = px;
  lastDirChangeMousePos = px;
}

void PlayerController::PointerHeld(glm::vec2 px) {
  // Zero counts as a change too, so the first movement after a press picks a direction. A finger
  // that rests keeps the last one.
  if (px.x > prevMousePos.x && goDir <= 0) {
    // Moves the drag's origin before speed is worked out below. With factor 0.01, a drag from 100
    // to 160 gives 0.6; turning back at 150 gives 0, and reaching 130 gives 0.2.
    onChangeDir(px);
    goDir = 1;
    if (auto* e = enemyController.Get()) e->onPlayerChangeDir();
    Smoke(true, true);
    Smoke(false, false);
  } else if (px.x < prevMousePos.x && goDir >= 0) {
    onChangeDir(px);
    goDir = -1;
    if (auto* e = enemyController.Get()) e->onPlayerChangeDir();
    Smoke(true, false);
    Smoke(false, true);
  }
  speed = std::min(maxSpeed, std::abs(px.x - lastDirChangeMousePos.x) * controlMultiplier);
  prevMousePos = px;
  for (auto& w : wheels)
    if (auto* visual = w.Get()) visual->RotateWheels(speed * static_cast<float>(goDir) * kWheelSpin);
}

void PlayerController::PointerUp() {
  speed = 0;
  // With no direction ApplyForces returns at once, and the next movement either way counts as a
  // change.
  goDir = 0;
  Smoke(true, false);
  Smoke(false, false);
  StopSound("engineLoop");
}

void PlayerController::onChangeDir(glm::vec2 px) {
  lastDirChangeMousePos = px;
  const int n = engine::base::Random::Cosmetic().Range(1, 8);
  if (Flag(&FeatureConfiguration::spatialImpacts)) {
    if (auto* audio = core::services::AudioManager::instance.Get()) {
      audio->PlayAt("gas" + std::to_string(n), transform().Position());
      audio->PlayAt("engineLoop", transform().Position());
    }
  } else {
    PlaySound("gas" + std::to_string(n));
    PlaySound("engineLoop");
  }
}

void PlayerController::Smoke(bool back, bool play) {
  auto* c = cart.Get();
  Piece* wheel = c ? (back ? c->backWheel.Get() : c->frontWheel.Get()) : nullptr;
  if (!wheel) return;
  const char* name = Flag(&FeatureConfiguration::NewWheelSmoke) ? "BrightSmokeTrailSoft" : "SmokeWheels";
  auto* smoke = wheel->object().Find(name);
  auto* ps = smoke ? smoke->Get<engine::render::ParticleSystem>() : nullptr;
  if (!ps) return;
  // The older back smoke is turned once about its own up axis, so that its puffs stream backwards.
  if (back && !Flag(&FeatureConfiguration::NewWheelSmoke) && turnedSmoke_.Get() != smoke) {
    smoke->transform.localRotation =
        smoke->transform.localRotation * glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
    // Remembers which object was turned, as a second half turn would undo the first; another smoke
    // object gets its own turn.
    turnedSmoke_ = *smoke;
  }
  if (play) {
    ps->Play();
  } else {
    ps->Stop();
  }
}

float PlayerController::WheelThrust(const Piece& wheel, bool win) const {
  const Cart* c = cart.Get();
  if (!c) return 0;
  float thrust = c->thrust;
  // With a thrust of 100 and goDir 1 the back wheel gets 80 and the front 120, in win 40 and 60;
  // with goDir -1 the two swap.
  if (c->backWheel.Get() == &wheel) thrust += goDir * -kWheelBias;
  if (c->frontWheel.Get() == &wheel) thrust += goDir * kWheelBias;
  return win ? thrust * 0.5f : thrust;
}

void PlayerController::FixedUpdate(float /*dt*/) {
  if (Driving()) ApplyForces();
}

void PlayerController::ApplyForces() {
  Cart* c = cart.Get();
  if (!c || goDir == 0) return;
  const bool win = FightContext::Of(scene()).State() == GameState::win;
  const glm::vec2 right(transform().Right());
  for (auto& ref : c->wheels) {
    Piece* w = ref.Get();
    auto* body = w ? w->rb() : nullptr;
    if (!w || w->hp <= 0 || !body) continue;
    // Pushes along the cart's own right, so a tilted cart is driven along its tilt. Missing wheels
    // and those without hp or a body add nothing.
    body->AddForce(WheelThrust(*w, win) * (static_cast<float>(goDir) * right) * speed);
  }
}

}  // namespace battle::carts
