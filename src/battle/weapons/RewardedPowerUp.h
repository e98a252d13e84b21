#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "battle/weapons/PowerUpCard.h"
#include "battle/weapons/PowerUpLocationData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::carts {
class Cart;
class Piece;
}  // namespace battle::carts

namespace battle::weapons {

// Runs the power-up card of a round: places it by the player's cart as the power-up table says, asks every
// second whether a rewarded video is ready, and once one was watched puts the offered part on the cart.
class RewardedPowerUp : public engine::scene::Comp<RewardedPowerUp> {
 public:
  static constexpr float kCheckEvery = 1;  // seconds of real time
  static constexpr float kCardDepth = -3;  // world units toward the camera

  const PowerUpLocationData* data = &PowerUpLocationData::Shared();
  engine::scene::Ref<carts::Cart> player;
  engine::scene::Ref<carts::Piece> powerUp;  // the part granted
  engine::scene::Ref<PowerUpCard> powerUpCardObj;
  engine::scene::Ref<engine::scene::Object> card;  // the card's point by the cart
  // Bound by the game scene: puts the part of that id on the cart at a world point.
  std::function<carts::Piece*(carts::Cart&, const std::string&, glm::vec3)> placePart;
  // Bound by the game scene: whether a rewarded video is ready now.
  std::function<bool()> videoAvailable;

  void Start() override;
  void CreatePowerUpCard(carts::Cart& cart, int cartNumber);
  void AddPowerUpRV(CartInfo::ItemType weaponIndex, glm::vec3 position);
  void CheckAd();

  template <class V>
  void Describe(V& v) {
    v("player", player);
    v("powerUp", powerUp);
    v("powerUpCardObj", powerUpCardObj);
    v("card", card);
  }
};

}  // namespace battle::weapons
