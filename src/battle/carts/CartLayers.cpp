/*
 * Writes the collision table of the cart layers in passes: none within a side, then weapon against
 * own rider, then everything across the sides, and last the rows of broken pieces and coins. A
 * later pass may override an earlier one, so the order matters. The carts' pairs with the ground
 * are not written here.
 */
#include "battle/carts/CartLayers.h"

#include <initializer_list>

#include "engine/physics/World2D.h"

namespace battle::carts {

void CartLayers::Setup(engine::physics::World2D& world) {
  world.SetLayerName(kPlayer, "PlayerLayer");
  world.SetLayerName(kPlayerWheel, "PlayerWheel");
  world.SetLayerName(kPlayerWeapon, "PlayerWeaponLayer");
  world.SetLayerName(kPlayerRider, "PlayerRider");
  world.SetLayerName(kEnemy, "EnemyLayer");
  world.SetLayerName(kEnemyWheel, "EnemyWheel");
  world.SetLayerName(kEnemyWeapon, "EnemyWeaponLayer");
  world.SetLayerName(kEnemyRider, "EnemyRider");
  world.SetLayerName(kDeadParts, "DeadParts");
  world.SetLayerName(kCoin, "Coins");
  const std::initializer_list<int> player{kPlayer, kPlayerWheel, kPlayerWeapon, kPlayerRider};
  const std::initializer_list<int> enemy{kEnemy, kEnemyWheel, kEnemyWeapon, kEnemyRider};
  // Covers a == b too, so two wheels of one cart pass through each other.
  for (std::initializer_list<int> side : {player, enemy}) {
    for (int a : side)
      for (int b : side) world.SetLayersCollide(a, b, false);
  }
  // Has to follow the loop above, which has just switched these pairs off.
  world.SetLayersCollide(kPlayerWeapon, kPlayerRider, true);
  world.SetLayersCollide(kEnemyWeapon, kEnemyRider, true);
  for (int layer : player)
    for (int other : enemy) world.SetLayersCollide(layer, other, true);
  for (int layer = 0; layer < engine::physics::kLayerCount; ++layer)
    world.SetLayersCollide(kDeadParts, layer, layer == kDeadParts || layer == kGround);
  for (int layer = 0; layer < engine::physics::kLayerCount; ++layer)
    world.SetLayersCollide(kCoin, layer, layer == kGround || layer == kPlayerWheel);
}

}  // namespace battle::carts
