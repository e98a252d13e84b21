#pragma once

namespace engine::physics {
class World2D;
}

namespace battle::carts {

// Physics layers of the carts. A cart's own layers never collide with each other, except its weapons
// with its own rider; everything of one side collides with everything of the other and with the ground
// (layer 0). Broken pieces lie on DeadParts, which meets only the ground and itself.
struct CartLayers {
  static constexpr int kGround = 0;
  static constexpr int kPlayer = 8;
  static constexpr int kPlayerWheel = 9;
  static constexpr int kEnemy = 10;
  static constexpr int kPlayerWeapon = 11;
  static constexpr int kEnemyWeapon = 12;
  static constexpr int kEnemyWheel = 13;
  static constexpr int kDeadParts = 14;
  static constexpr int kPlayerRider = 15;
  static constexpr int kEnemyRider = 16;
  static constexpr int kCoin = 19;  // boss coins: meet only the ground and the player's wheels

  // Names the layers and sets which collide; safe to call again.
  static void Setup(engine::physics::World2D& world);
};

}  // namespace battle::carts
