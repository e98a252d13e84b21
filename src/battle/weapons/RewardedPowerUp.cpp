/*
 * Places the power-up card beside the player's cart, keeps its video flag current, and puts the
 * granted part on the cart. CreatePowerUpCard must run before AddPowerUpRV, because it stores the
 * cart that receives the part.
 */
#include "battle/weapons/RewardedPowerUp.h"

#include "battle/carts/Cart.h"
#include "battle/carts/Piece.h"
#include "engine/scene/Routine.h"

namespace battle::weapons {

namespace {

engine::scene::Routine CheckEverySecond(RewardedPowerUp& self) {
  for (;;) {
    self.CheckAd();
    // Real time keeps the check going even when game time is paused.
    co_await engine::scene::RealSeconds{RewardedPowerUp::kCheckEvery};
  }
}

}  // namespace

void RewardedPowerUp::Start() { StartRoutine(CheckEverySecond(*this)); }

void RewardedPowerUp::CheckAd() {
  // An unbound callback counts as no video; calling an empty std::function would throw.
  if (auto* c = powerUpCardObj.Get()) c->isAvailableVideo = videoAvailable && videoAvailable();
}

void RewardedPowerUp::CreatePowerUpCard(carts::Cart& cart, int cartNumber) {
  player = cart;
  const CartInfo info = data->Entry(cartNumber);
  const carts::Piece* seat = cart.seat.Get();
  // Offsets are measured from the seat's body, or from the cart itself when there is none.
  const glm::vec3 seatAt =
      seat && seat->body ? seat->body->transform.Position() : cart.transform().Position();
  engine::scene::Object& point = cart.object().CreateChild("PowerUpCard");
  point.transform.SetPosition(
      {seatAt.x + info.itemPosition.x, seatAt.y + info.itemPosition.y, seatAt.z + kCardDepth});
  engine::scene::Object& part = point.CreateChild("PartPoint");
  // Set in world space, so the card's depth offset doesn't carry over to the part.
  part.transform.SetPosition({seatAt.x + info.partPosition.x, seatAt.y + info.partPosition.y, seatAt.z});
  card = point;
  if (auto* c = powerUpCardObj.Get()) {
    c->SetCardArt(info);
    c->rewardedPowerUp = *this;
    c->anchor = point;
  }
  // Checked at once, so the card needn't wait up to a second for its flag.
  CheckAd();
}

void RewardedPowerUp::AddPowerUpRV(CartInfo::ItemType weaponIndex, glm::vec3 position) {
  // The card goes away first, even if no part can be granted below.
  if (auto* point = card.Get()) point->SetActive(false);
  auto* cart = player.Get();
  const std::string id = data->PartOf(weaponIndex);
  if (!cart || id.empty() || !placePart) return;
  // A null result leaves powerUp unchanged.
  if (carts::Piece* piece = placePart(*cart, id, {position.x, position.y, cart->transform().Position().z}))
    powerUp = *piece;
}

}  // namespace battle::weapons
