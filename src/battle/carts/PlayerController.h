#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/scene/Component.h"

namespace battle::effects {
class WheelVisual;
}

namespace battle::carts {

class Cart;
class EnemyController;

// Drives the player's cart from one finger: the latest horizontal movement chooses the direction, the
// distance dragged since then the speed. Works in play, and in win at half thrust.
class PlayerController : public engine::scene::Comp<PlayerController> {
 public:
  static constexpr float kWheelBias = 20;  // extra thrust of the back and front wheels
  static constexpr float kWheelSpin = 10;  // degrees a frame at full speed

  int goDir = 0;
  engine::scene::Ref<Cart> cart;
  engine::scene::Ref<EnemyController> enemyController;
  glm::vec2 lastDirChangeMousePos{0};
  glm::vec2 prevMousePos{0};
  float speed = 0;
  float maxSpeed = 1;
  float controlMultiplier = 0.01f;                               // drive factor per screen pixel
  bool highSpeed = false;                                        // the scene's A/B switch
  std::vector<engine::scene::Ref<effects::WheelVisual>> wheels;  // found at the first frame

  void Start() override;
  void Update(float dt) override;
  void FixedUpdate(float dt) override;

  // The frame's pointer handling, screen pixels; Update feeds it.
  void PointerDown(glm::vec2 px);
  void PointerHeld(glm::vec2 px);
  void PointerUp();
  void ApplyForces();
  // Offers the power-up card of this cart's blueprint (the number in the object's name; 0 without one).
  void CreatePowerUpCard();
  // The force factor of a wheel: thrust, biased for the back and front wheels, halved in win.
  float WheelThrust(const class Piece& wheel, bool win) const;

  template <class V>
  void Describe(V& v) {
    v("cart", cart);
    v("enemyController", enemyController);
  }

 private:
  void onChangeDir(glm::vec2 px);
  void Smoke(bool back, bool play);
  engine::scene::Ref<engine::scene::Object> turnedSmoke_;  // the back smoke already turned about its up
  bool Driving() const;
};

}  // namespace battle::carts
