#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace battle::effects {
class WheelVisual;
}

namespace battle::carts {

class Cart;
class PlayerController;

// Drives an enemy cart: mirrors the player's direction changes after a short delay, adds a timed
// back-and-forth for hard enemies, and turns back at the arena's edges (x -4 and 20). The drive axis is
// the root's right, which the mirroring scale leaves alone.
class EnemyController : public engine::scene::Comp<EnemyController> {
 public:
  static constexpr float kLeftEdge = -4;
  static constexpr float kRightEdge = 20;
  static constexpr float kWheelSpin = 5;  // degrees a step per unit of drive times thrust

  float agressive = 0;
  engine::scene::Ref<Cart> cart;
  engine::scene::Ref<PlayerController> playerController;
  float goDir = 0;
  float mult = 0.5f;
  float timer = 0;
  bool push = false;
  std::vector<engine::scene::Ref<effects::WheelVisual>> wheels;  // found at the first frame

  void Start() override;
  void FixedUpdate(float dt) override;

  void onPlayerChangeDir();
  void OnDestroyStarted() { push = true; }
  void ChangeDir() { goDir = -goDir; }
  // One physics step of the driving rules and forces.
  void Step(float dt);
  void HardTimer(float dt);
  void EdgeRule();

  template <class V>
  void Describe(V& v) {
    v("cart", cart);
    v("playerController", playerController);
  }
};

}  // namespace battle::carts
